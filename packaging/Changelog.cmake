# The release history is the Debian changelog, packaging/changelog. Its newest entry must
# name the project's version; it gives the package's maintainer (ENKAN_MAINTAINER) and the
# release date for the AppStream data (ENKAN_RELEASE_DATE, YYYY-MM-DD).

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog lines)
list(GET lines 0 head)
if(NOT head MATCHES "^enkantan \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog: the newest entry must be version "
                        "${PROJECT_VERSION}, the project's; it is: ${head}")
endif()
list(FILTER lines INCLUDE REGEX "^ -- ")
list(GET lines 0 trailer)
# As `date -R` writes it: " -- Name <address>  Wed, 16 Dec 2026 12:00:00 +0000".
if(NOT trailer MATCHES "^ -- (.+ <[^>]+>)  [A-Z][a-z][a-z], ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "packaging/changelog: the newest entry's last line is not "
                        "\" -- Name <address>  `date -R`\": ${trailer}")
endif()
set(ENKAN_MAINTAINER "${CMAKE_MATCH_1}")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${CMAKE_MATCH_3}" month)
math(EXPR month "${month} + 1")
if(month LESS 10)
    set(month "0${month}")
endif()
set(ENKAN_RELEASE_DATE "${CMAKE_MATCH_4}-${month}-${CMAKE_MATCH_2}")
