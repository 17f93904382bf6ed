# SPDX-License-Identifier: MIT
# A new version needs its changelog entry, its AppStream release entry and
# manual pages that name it; this fails until all three are written.
#   cmake -DVERSION=x.y.z -DCHANGELOG=... -DMETAINFO=... -DMANUAL_PAGES=a;b -P check_version_texts.cmake
set(problems)

file(STRINGS ${CHANGELOG} changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^vistrane \\(${VERSION}\\) ")
  list(APPEND problems "${CHANGELOG}: the newest entry is not for ${VERSION}: ${changelog_top}")
endif()

file(READ ${METAINFO} metainfo)
string(REGEX MATCH "<release version=\"[^\"]*\"" newest_release "${metainfo}")
if(NOT newest_release STREQUAL "<release version=\"${VERSION}\"")
  list(APPEND problems "${METAINFO}: the newest release is not ${VERSION}: ${newest_release}")
endif()

foreach(page IN LISTS MANUAL_PAGES)
  file(STRINGS ${page} title REGEX "^\\.TH ")
  if(NOT title MATCHES "\"Vistrane ${VERSION}\"")
    list(APPEND problems "${page}: the title line does not name Vistrane ${VERSION}: ${title}")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n" message)
  message(FATAL_ERROR "${message}")
endif()
