# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
# Run with cmake -P: which site addresses the configure-time check lets
# through, and their escaping for a C++ string literal.
include(${CMAKE_CURRENT_LIST_DIR}/../SiteUrl.cmake)

set(good_addresses
  ""  # no site: the game serves its built-in demo gallery
  "http://localhost:8642/"
  "https://galeria.example.org/"
  "http://127.0.0.1/"
  "http://[::1]:8080/"
  "https://example.org/gry/tilora/"
  "https://example.org/~tilora/gry_2.0/%C5%BC/"
  "http://a:65535/"
)
set(bad_addresses
  "ftp://localhost/"
  "localhost:8642/"
  "http:///"
  "http://localhost"
  "http://localhost:8642"
  "http://localhost/tapetki"
  "http://localhost:0/"
  "http://localhost:65536/"
  "http://local host/"
  "http://localhost/?a=1/"
  "http://localhost/#x/"
  "http://user@localhost/"
  "http://-bad-/"
  "http://localhost/a\"b/"
  "http://localhost/a&b/"
  "http://localhost/a<b>/"
  " "
)

set(failures 0)
foreach(url IN LISTS good_addresses)
  tilora_site_url_problem("${url}" problem)
  if(problem)
    message(SEND_ERROR "refused a usable address \"${url}\": ${problem}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
foreach(url IN LISTS bad_addresses)
  tilora_site_url_problem("${url}" problem)
  if(NOT problem)
    message(SEND_ERROR "let through \"${url}\"")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

tilora_cxx_string_literal_body("a\"b\\c\nd" escaped)
if(NOT escaped STREQUAL "a\\\"b\\\\c\\nd")
  message(SEND_ERROR "escaped as ${escaped}")
  math(EXPR failures "${failures} + 1")
endif()

if(failures)
  message(FATAL_ERROR "${failures} site address case(s) wrong")
endif()
