# The shop's addresses, all in one place. A packager changes them on the command line, e.g.
#   cmake -DORVELO_SHOP_SITE=https://shop.example -DORVELO_SHOP_PHONE="(+48)555010203" ...
#
#   ORVELO_SHOP_SITE   home page: https, host only, no path (opened by the web button, and the
#                      start of every page address below)
#   ORVELO_SHOP_HOST   the home page as shown in the calculator pages' link line; left empty,
#                      it is ORVELO_SHOP_SITE without its scheme
#   ORVELO_SHOP_MAIL   the address the mail button writes to
#   ORVELO_SHOP_PHONE  the number the call button dials: "(+CC)" then nine digits, no blanks
#   ORVELO_PAGE_*      paths of the pages behind agents, scales and info buttons, each
#                      appended to ORVELO_SHOP_SITE
#   ORVELO_SCREENSHOTS_URL  where the pictures of docs/screenshots are published, for the
#                      software centre's screenshots (AppStream data); left empty, it is
#                      ORVELO_SHOP_SITE/orvelo/screenshots
#
# The values reach the program twice: the dictionary files (src/text/orvelo_*.ts) hold
# @ORVELO_...@ placeholders and are copied into the build tree with the values filled in,
# and shopsettings.h carries the home page and the telephone number to the code.

set(ORVELO_SHOP_SITE "https://brantel.example" CACHE STRING "Shop home page (https, no path)")
set(ORVELO_SHOP_HOST "" CACHE STRING "Shop address as shown in text; empty: derived from the home page")
set(ORVELO_SHOP_MAIL "sklep@brantel.example" CACHE STRING "Shop e-mail address")
set(ORVELO_SHOP_PHONE "(+48)555010203" CACHE STRING "Shop telephone: (+CC) and nine digits")

set(ORVELO_SCREENSHOTS_URL "" CACHE STRING
    "Web folder holding docs/screenshots/*.png; empty: ORVELO_SHOP_SITE/orvelo/screenshots")

set(ORVELO_PAGE_KALDA "/szukaj?q=kalda" CACHE STRING "Page: product search for KALDA")
set(ORVELO_PAGE_QUANTEL "/szukaj?q=quantel" CACHE STRING "Page: product search for QUANTEL")
set(ORVELO_PAGE_REFR "/refraktometry" CACHE STRING "Page: refractometers")
set(ORVELO_PAGE_SO2 "/siarkowanie" CACHE STRING "Page: sulphur dioxide products")
set(ORVELO_PAGE_BRIX "/refraktometr-brix" CACHE STRING "Page: a refractometer")
set(ORVELO_PAGE_CNM "/moszczomierz" CACHE STRING "Page: a must meter")
set(ORVELO_PAGE_ALK "/winomierz" CACHE STRING "Page: a wine meter")

# Wrong values fail here rather than in a customer's browser or telephone.
if(NOT ORVELO_SHOP_SITE MATCHES "^https://[A-Za-z0-9.-]+$")
    message(FATAL_ERROR "ORVELO_SHOP_SITE must be https:// and a host, no path: '${ORVELO_SHOP_SITE}'")
endif()
if(NOT ORVELO_SHOP_PHONE MATCHES "^\\(\\+[0-9][0-9]\\)[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]$")
    message(FATAL_ERROR "ORVELO_SHOP_PHONE must be (+CC) and nine digits: '${ORVELO_SHOP_PHONE}'")
endif()
if(NOT ORVELO_SHOP_MAIL MATCHES "^[^@ \"]+@[^@ \"]+$")
    message(FATAL_ERROR "ORVELO_SHOP_MAIL is not an e-mail address: '${ORVELO_SHOP_MAIL}'")
endif()
if(NOT ORVELO_SCREENSHOTS_URL STREQUAL "" AND
   NOT ORVELO_SCREENSHOTS_URL MATCHES "^https://[A-Za-z0-9.-]+(/[^ \"]*[^/ \"])?$")
    message(FATAL_ERROR
        "ORVELO_SCREENSHOTS_URL must be an https address without a closing /: '${ORVELO_SCREENSHOTS_URL}'")
endif()
foreach(page KALDA QUANTEL REFR SO2 BRIX CNM ALK)
    if(NOT ORVELO_PAGE_${page} MATCHES "^/[^ \"]*$")
        message(FATAL_ERROR "ORVELO_PAGE_${page} must be a path starting with /: '${ORVELO_PAGE_${page}}'")
    endif()
endforeach()
