// The activity pages that operations staff offer in a web view: the view, the list of pages, and a page's address with
// the player's identities, which the client signs in between.

#include "ini/startup/operateweb.h"

#include "frame/debug_log.h"
#include "frame/module.h"
#include "gamecfg/host.h"
#include "ini/startup/web_text.h"

namespace gamecfg::ini {
namespace {

constexpr std::string_view kSignSlot = "%s";

// clang-format off
struct Tables {
  // The view in pixels ("flag" is its scroll bar), and the pages from 1 to "Num". A page has the game server's activity
  // "id", its button's "Title" and "AniSection" (kNil for none), and a "url". Its placeholders (FillAddress lists
  // them) take the game type, server id, area number, account, ticket and character id, in this order; after them "%%s"
  // marks the sign's place.
  Table Pages = Table{{"RedHotAni", "youjian_hongdianpic"}, {"inner", false}, {"fontsize", 14}, {"flag", 1},
                      {"x", 325}, {"y", 197}, {"w", 910}, {"h", 525},
                      {"Num", 0}} + Records(
      {"id", "Title", "AniSection", "url"},
      {});
};
// clang-format on

// A setting has no key, so its default comes one argument earlier.
Cell Info(const Tables& t, Cell index, Cell key, Cell fallback) {
  const bool is_setting = index.IsOneOf({"Num", "RedHotAni", "fontsize", "inner", "x", "y", "w", "h", "flag"});
  return is_setting ? t.Pages[index].Or(key) : t.Pages[index][key].Or(fallback);
}

Cell LastPageWithId(Cell pages, Cell page_id) {
  Cell found;
  for (Cell number = 1; number <= pages["Num"]; number = number + 1) {
    if (pages[number]["id"] == page_id) found = pages[number];
  }
  return found;
}

// Templates are written as for printf, which has many spellings for an integer. Here they all mean the same.
std::optional<std::string> FillAddress(Cell form, std::span<const ValueView> values) {
  return FillTemplate(form, {"%s", "%d", "%i", "%u", "%ld", "%lu", "%lld", "%llu", "%I64d", "%I64u"}, values,
                      urlencode);
}

}  // namespace

Value RequestOperatePage(T_OperateWebData& record, Cell pages, const OperatePageRequest& request,
                         std::string_view ticket) {
  const Cell server_id = IntegerField(request.server_id);
  const Cell area_id = IntegerField(request.area_id);
  const Cell role_id = IntegerField(request.role_id);
  const auto source = CheckCodeSource({kSiteGameType, server_id, area_id, request.account, ticket, kKeySlot});
  const ValueView values[] = {kSiteGameType, server_id, area_id, request.account, ticket, role_id};
  const auto url = FillAddress(LastPageWithId(pages, request.page_id)["url"].Or(""), values);
  if (role_id.IsNil() || !source || !url) return {};
  record.url = *url;
  return source;
}

std::string SignOperatePage(const T_OperateWebData& record, Cell sign) {
  const auto encoded = urlencode(sign);
  if (!encoded) return "";
  std::string url = record.url;
  if (const auto slot = url.rfind(kSignSlot); slot != std::string::npos) url.replace(slot, kSignSlot.size(), *encoded);
  return url;
}

void OperateWeb(Module& module) {
  module.Name("OperateWeb");
  auto& t = module.Own<Tables>();
  auto& record = module.Own<T_OperateWebData>();
  module.Publish("GetInfo", [&](Arg index, Arg key, Arg fallback) { return Info(t, index, key, fallback); });
  module.Publish("GetCheckCode", [&](Arg page_id, Arg account, Arg /*account_id*/, Arg role_id, Arg /*role_name*/,
                                     Arg server_id, Arg area) {
    return RequestOperatePage(record, t.Pages, {page_id, account, role_id, server_id, area}, module.host().LocalTime());
  });
  module.Publish("GetUrl", [&](Arg /*page_id*/, Arg sign) { return SignOperatePage(record, sign); });
  module.Publish("GetJsCall", [] { return true; });
  // Keeps Pages and the stored address.
  module.Publish("Unload", [] {});
  PublishDebugLog(module, "debug/operateweb.log");
}

}  // namespace gamecfg::ini
