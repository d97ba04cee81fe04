# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
# The root address of the maker's web site (TILORA_SITE_URL): its check at
# configure time and its form inside a C++ string literal.

# Sets <out> to what is wrong with <url> as the site's root address, or to ""
# when it is usable: empty (no site: the game serves its built-in demo
# gallery), or http or https, a host (a name, an IPv4 address or an IPv6
# address in brackets), an optional port, an optional path, ending in "/".
function(tilora_site_url_problem url out)
  if(url STREQUAL "")
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  set(host "([A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?|\\[[0-9A-Fa-f:.]+\\])")
  # Kept to characters that need no escaping wherever the address is written
  # (C++ strings, the packaging's XML and desktop files).
  set(path_characters "A-Za-z0-9._~%-")
  set(problem "")
  if(NOT url MATCHES "^https?://")
    set(problem "must start with http:// or https://")
  elseif(NOT url MATCHES "^https?://${host}(:[0-9]+)?(/|$)")
    set(problem "must name a host, optionally followed by a port")
  elseif(NOT url MATCHES "/$")
    set(problem "must end with \"/\"")
  elseif(NOT url MATCHES "^https?://${host}(:[0-9]+)?(/[${path_characters}]*)*/$")
    set(problem "may contain in its path only letters, digits and . _ ~ % - (no query, no fragment, no spaces)")
  elseif(url MATCHES "^https?://${host}:([0-9]+)/")
    # CMAKE_MATCH_3 is the port: the host pattern has two groups of its own.
    if(CMAKE_MATCH_3 LESS 1 OR CMAKE_MATCH_3 GREATER 65535)
      set(problem "has a port outside 1 to 65535")
    endif()
  endif()
  set(${out} "${problem}" PARENT_SCOPE)
endfunction()

# Stops the configuration with a clear message when <url> is no usable site address.
function(tilora_require_site_url url)
  tilora_site_url_problem("${url}" problem)
  if(problem)
    message(FATAL_ERROR "TILORA_SITE_URL \"${url}\" ${problem}, e.g. https://example.org/ (or empty for the built-in demo gallery)")
  endif()
endfunction()

# Sets <out> to <text> escaped for the inside of a C++ string literal.
function(tilora_cxx_string_literal_body text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
