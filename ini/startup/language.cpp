// Which language a device's locale code runs in, and the resource files that the client loads for that language.

#include "frame/module.h"
#include "ini/startup/language_id.h"

namespace gamecfg::ini {
namespace {

// `code` is the language's code inside file names.
Table ResourceSet(LanguageId id, const char* name, const char* code) {
  // clang-format off
  return {{"ID",              id},
          {"Name",            name},
          {"ClientStrRes",    Concat("ini/cn_res_", code, ".ini")},
          {"ServerStrRes",    Concat("ini/server_", code, "_res.ini")},
          {"ServerKeyRes",    Concat("ini/server_key_", code)},
          {"GameAnnounceRes", Concat("ini/gameannounce_", code, ".ini")},
          {"ShowHandRuleRes", Concat("ini/ShowHandRule_", code, ".ini")},
          {"RouletteRuleRes", Concat("ini/RouletteRule_", code, ".ini")},
          {"AniRes",          Concat("ani/control_", code, ".ani")},
          {"GamePreviewRes",  Concat("ini/gamepreview_", code, ".ini")}};
  // clang-format on
}

// clang-format off
struct Tables {
  Table LanguageInfo = {
      {"Amount", 3},
      {0, ResourceSet(E_LANGUAGE_EN,  "STR_E_LANGUAGE_EN",  "en")},
      {1, ResourceSet(E_LANGUAGE_ARB, "STR_E_LANGUAGE_ARB", "ar")},
      {2, ResourceSet(E_LANGUAGE_TA,  "STR_E_LANGUAGE_TA",  "ta")}};  // There is no Tagalog server-key module.

  // By locale code: the language to run in, and the one reported to the client's outside SDK.
  Table Locale = Records(
                 {"run",          "report"},
      {{"ar",    {E_LANGUAGE_ARB, E_LANGUAGE_ARB}},
       {"en",    {E_LANGUAGE_EN,  E_LANGUAGE_EN}},
       {"es",    {E_LANGUAGE_EN,  E_LANGUAGE_EN}},
       {"fr",    {E_LANGUAGE_EN,  E_LANGUAGE_EN}},
       {"ta",    {E_LANGUAGE_TA,  E_LANGUAGE_EN}},
       {"cn",    {E_LANGUAGE_EN,  E_LANGUAGE_EN}},
       {"zh",    {E_LANGUAGE_EN,  E_LANGUAGE_EN}},
       {"zh_cn", {E_LANGUAGE_EN,  E_LANGUAGE_EN}}});
};
// clang-format on

Cell InfoById(Cell languages, Cell id, Cell field) {
  const auto has_it = [&](Cell entry) { return entry["ID"] == id && !entry[field].IsNil(); };
  return languages[FirstRow(languages, 0, languages["Amount"] - 1, has_it)][field];
}

}  // namespace

void Language(Module& module) {
  module.Name("LanguageCfg");
  auto& t = module.Own<Tables>();
  module.Publish("GetLanguageID", [&](Arg locale) { return t.Locale[locale]["run"].Or(E_LANGUAGE_EN); });
  module.Publish("GetLanguageParam",
                 [&](Arg locale) { return Concat("\"language\":", t.Locale[locale]["report"].Or(E_LANGUAGE_UNKNOW)); });
  module.Publish("GetLanguageAmount", [&] { return t.LanguageInfo["Amount"]; });
  module.Publish("GetLanguageInfo",
                 [&](Arg index, Arg field, Arg fallback) { return t.LanguageInfo[index][field].Or(fallback); });
  module.Publish("GetLanguageInfoByID",
                 [&](Arg id, Arg field, Arg fallback) { return InfoById(t.LanguageInfo, id, field).Or(fallback); });
  // Keeps LanguageInfo and Locale.
  module.Publish("Unload", [] {});
}

}  // namespace gamecfg::ini
