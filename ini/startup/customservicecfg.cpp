// The customer-service site, for a logged-in player or a guest. The client asks for a check-code source, signs it,
// hands the check code back for the parameter text, and sends that to the site's address.

#include "ini/startup/customservicecfg.h"

#include "frame/debug_log.h"
#include "frame/module.h"
#include "gamecfg/host.h"
#include "ini/startup/language_id.h"
#include "ini/startup/web_text.h"

namespace gamecfg::ini {
namespace {

// The site expects exactly these.
constexpr int kCooperation = 100;
constexpr int kSiteFlag = 250;

// clang-format off
struct Tables {
  const Settings& settings;

  // The web view in pixels, and the address for a logged-in player. {"inner", true} sends guests to the test network.
  Table Site = {{"x", 0}, {"y", 0}, {"w", 1334}, {"h", 690},
                {"url", Concat("https://", settings.customer_service_host, "/v3/handlerclient/")}};
  Value GuestUrl = GuestServiceAddress(Site, settings);

  // The last request that had a check-code source.
  Table T_CustomServiceData = {};
};
// clang-format on

Cell LanguageTag(Cell language_id) { return language_id == E_LANGUAGE_ARB ? "ar_eg" : "en_us"; }

Value StartFlow(Tables& t, const Table& request, Value source) {
  if (!source.IsNil()) t.T_CustomServiceData = request;
  return source;
}

Value StartPlayerFlow(Tables& t, const Table& player) {
  return StartFlow(
      t, player + Table{{"login", true}},
      CheckCodeSource({player["userid"], kCooperation, kSiteGameType, player["language"], player["gamearea"],
                       player["serverid"], player["servername"], player["rolename"], player["roleid"], player["vip"]}));
}

Value StartGuestFlow(Tables& t, Cell device, Cell language, std::string_view now) {
  return StartFlow(t, {{"login", false}, {"device", device}, {"language", language}, {"clientguid", now}},
                   CheckCodeSource({kSiteFlag, device, kCooperation, kSiteGameType, language, now, kKeySlot}));
}

bool IsJsonInteger(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  const bool all_digits = !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
  return all_digits && (text.size() == 1 || text.front() != '0');
}

std::optional<std::string> Quoted(Cell value) { return Concat("\"", JsonEscape(value), "\""); }

// The site takes the user id without quotes. Anything but an integer would break the object that way.
std::optional<std::string> UserIdInJson(Cell user_id) {
  return IsJsonInteger(Concat(user_id).value_or("")) ? Concat(user_id) : Quoted(user_id);
}

// clang-format off
Value PlayerParameters(Cell flow, Cell check_code) {
  return Concat("{\"userid\":",      UserIdInJson(flow["userid"]),
                ",\"cooperation\":", kCooperation,
                ",\"gametype\":",    kSiteGameType,
                ",\"language\":",    Quoted(flow["language"]),
                ",\"gamearea\":",    flow["gamearea"],
                ",\"serverid\":",    flow["serverid"],
                ",\"servername\":",  Quoted(flow["servername"]),
                ",\"rolename\":",    Quoted(flow["rolename"]),
                ",\"roleid\":",      Quoted(flow["roleid"]),
                ",\"vip\":",         flow["vip"],
                ",\"checkcode\":",   Quoted(check_code), "}");
}

Value GuestParameters(Cell flow, Cell check_code) {
  const auto object = Concat("{\"siteflag\":",    kSiteFlag,
                             ",\"device\":",      Quoted(flow["device"]),
                             ",\"cooperation\":", kCooperation,
                             ",\"gametype\":",    kSiteGameType,
                             ",\"language\":",    Quoted(flow["language"]),
                             ",\"clientguid\":",  Quoted(flow["clientguid"]),
                             ",\"checkcode\":",   Quoted(check_code), "}");
  return Concat("action=guests&gameparam=", urlencode(object));
}
// clang-format on

// Nil before the first flow, which leaves a guest's fields missing.
Value Parameters(Cell flow, Cell check_code) {
  return flow["login"].IsSet() ? PlayerParameters(flow, check_code) : GuestParameters(flow, check_code);
}

// The address for a player or for a guest, whoever asked last. Each time it also goes to the debug log.
Cell CurrentSiteAddress(const Module& module, const Tables& t) {
  const Cell address = t.T_CustomServiceData["login"].IsSet() ? t.Site["url"] : Cell(t.GuestUrl);
  WriteDebugLog(module, Concat("url:", address));
  return address;
}

}  // namespace

Value GuestServiceAddress(Cell site, const Settings& settings) {
  const auto& host = site["inner"] == true ? settings.guest_service_test_host : settings.guest_service_host;
  return Concat("https://", host, "/mobileservice");
}

void CustomServiceCfg(Module& module) {
  module.Name("CustomServerCfg");
  auto& t = module.Own<Tables>(module.settings());
  module.Publish("GetCheckCode", [&](Arg user_id, Arg language_id, Arg area, Arg server_id, Arg server_name,
                                     Arg role_name, Arg role_id, Arg vip_level) {
    return StartPlayerFlow(t, {{"userid", user_id},
                               {"language", LanguageTag(language_id)},
                               {"gamearea", IntegerField(area)},
                               {"serverid", IntegerField(server_id)},
                               {"servername", server_name},
                               {"rolename", role_name},
                               {"roleid", IntegerField(role_id)},
                               {"vip", IntegerField(vip_level)}});
  });
  module.Publish("GetMethodKey", [&](Arg device_id, Arg language_id) {
    return StartGuestFlow(t, device_id, LanguageTag(language_id), module.host().LocalTime());
  });
  module.Publish("GetGameParam", [&](Arg check_code) { return Parameters(t.T_CustomServiceData, check_code); });
  module.Publish("GetInfo", [&](Arg key, Arg fallback) {
    return key == "url" ? CurrentSiteAddress(module, t) : t.Site[key].Or(fallback);
  });
  module.Publish("GetJsCall", [] { return true; });
  // The one absolute log name, as this module's rows have it: the Host's directory does not apply.
  PublishDebugLog(module, "/debug/okt.log");
}

}  // namespace gamecfg::ini
