// The rules of the operations pages, which the shipped, empty list never reaches in full.
#pragma once

#include <string>
#include <string_view>

#include "frame/cell.h"

namespace gamecfg::ini {

// What one request leaves for the next call.
struct T_OperateWebData {
  std::string url;  // the page's address with its sign slot still open; empty if no page matched
};

struct OperatePageRequest {
  Cell page_id;
  Cell account;
  Cell role_id;
  Cell server_id;
  Cell area_id;
};

// Answers the check-code source, and keeps the address of the last of `pages` that has the request's id. Answers nil,
// and changes nothing, if one of the identities cannot be written, whether or not a page matches.
Value RequestOperatePage(T_OperateWebData& record, Cell pages, const OperatePageRequest& request,
                         std::string_view ticket);

// The kept address with the sign in its slot; empty without an address or a sign.
std::string SignOperatePage(const T_OperateWebData& record, Cell sign);

}  // namespace gamecfg::ini
