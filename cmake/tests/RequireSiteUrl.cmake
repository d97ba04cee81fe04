# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
# Run with cmake -DTILORA_SITE_URL=... -P: the configure-time check of the
# site address, which stops with its message when the address is unusable.
include(${CMAKE_CURRENT_LIST_DIR}/../SiteUrl.cmake)
tilora_require_site_url("${TILORA_SITE_URL}")
