// The numbers by which the client and the modules name a language.
#pragma once

namespace gamecfg::ini {

enum LanguageId {
  E_LANGUAGE_ARB = 1,
  E_LANGUAGE_EN = 2,
  E_LANGUAGE_SP = 3,
  E_LANGUAGE_FR = 4,
  E_LANGUAGE_CN = 5,
  E_LANGUAGE_UNKNOW = 6,
  E_LANGUAGE_TA = 7,
};

}  // namespace gamecfg::ini
