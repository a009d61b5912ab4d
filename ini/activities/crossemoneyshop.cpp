// The cross-server shop that sells the lower grades of Anima for premium currency, page by page.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

constexpr int kShopId = 25210;

constexpr Cell kDescription =
    "The~precious~stone~contains~everlasting~vital~power,~and~can~be~embedded~into~your~weapon~or~equipment.";

// The badges over a good's icon.
constexpr Cell kHot = "status_emoney_hot";
constexpr Cell kNew = "status_emoney_new";

struct Good {
  int item;
  int grade;
  int price;
  Cell badge;
};

// A page's goods, spelled as flat fields from 1: Item1, Name1, and so on.
Table Goods(std::initializer_list<Good> goods) {
  Table fields = {{"Num", goods.size()}};
  int number = 1;
  for (const auto& [item, grade, price, badge] : goods) {
    const auto name = Concat("<color=0xffffff00>P", grade, "~Anima</color>");
    SetNumberedFields(fields, {"Item", "Name", "Desc", "EmoneyPrice", "Effect"}, number++,
                      {item, name, kDescription, price, badge});
  }
  return fields;
}

// clang-format off
struct Tables {
  // By page. A page button holds the number of the page that it leads to; 0 hides it.
  Table PageInfo = {
      {1, Table{{"Page", "1/2"}, {"PageFirst", 0}, {"PageUp", 0}, {"PageDown", 2}, {"PageLast", 2}} +
          Goods({{4200011, 11, 5121, kHot},
                 {4200010, 10, 2561, kHot},
                 {4200009,  9, 1281, kHot},
                 {4200008,  8,  641, kHot},
                 {4200007,  7,  321, kHot},
                 {4200006,  6,  161, kHot},
                 {4200005,  5,   81, kHot},
                 {4200004,  4,   41, kHot},
                 {4200003,  3,   21, kHot}})},
      {2, Table{{"Page", "2/2"}, {"PageFirst", 1}, {"PageUp", 1}, {"PageDown", 0}, {"PageLast", 0}} +
          Goods({{4200002,  2,   11, kNew},
                 {4200001,  1,    6, kNew}})}};
};
// clang-format on

}  // namespace

void CrossEmoneyShop(Module& module) {
  module.Name("CrossEmoneyShop");
  auto& t = module.Own<Tables>();
  module.Publish("GetShopId", [] { return kShopId; });
  module.Publish("GetPageInfo",
                 [&](Arg page, Arg field, Arg fallback) { return t.PageInfo[page][field].IfSet().Or(fallback); });
  module.Publish("Unload", [&] { Drop(t.PageInfo); });
}

}  // namespace gamecfg::ini
