# Texts that belong to the build rather than to the code: the maker's legal
# notices and web-site line printed by "yvd -about" and the web address named
# in written files. Change them here, or with -D on the cmake command line.
set(YVD_LEGAL_NOTICES
    "   Copyright (C) JUVL. All rights reserved.\\n"
    CACHE STRING "Legal notices printed in the banner (C escapes allowed)")
set(YVD_MAKER_WEB_SITE_LINE
    "   Visit the JUVL web site.\\n"
    CACHE STRING "Line naming the maker's web site, printed when vendor.txt is absent")
set(YVD_MAKER_WEB_ADDRESS
    "http://www.juvl.com"
    CACHE STRING "The maker's web address, named in the head comment of written KML files")
set(YVD_HELP_WIKI_ADDRESS
    "http://www.juvl.com/wiki/"
    CACHE STRING "Base address of the web help wiki, ending in a slash")
configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildTexts.h.in
               ${CMAKE_BINARY_DIR}/generated/BuildTexts.h @ONLY)
