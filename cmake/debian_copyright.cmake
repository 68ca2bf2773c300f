# Writes the package's copyright file in Debian's machine-readable format from LICENSE: its
# "Copyright (c) YEAR HOLDER" line gives the Copyright field, the text after it the licence,
# which Debian calls Expat.
# Usage: cmake -DLICENSE=LICENSE -DOUTPUT=copyright -DPACKAGE=name
#              -DCONTACT="Name <address>" -P debian_copyright.cmake
cmake_minimum_required(VERSION 3.20)
foreach(input LICENSE OUTPUT PACKAGE CONTACT)
  if(NOT DEFINED ${input})
    message(FATAL_ERROR "debian_copyright.cmake: -D${input}=... is missing")
  endif()
endforeach()

file(READ "${LICENSE}" text)
string(REPLACE "\r" "" text "${text}")
if(NOT text MATCHES "\nCopyright \\([cC]\\) ([^\n]+)\n+(.*[^\n])\n*$")
  message(FATAL_ERROR "${LICENSE} has no line \"Copyright (c) YEAR HOLDER\" followed by the licence")
endif()
set(holder "${CMAKE_MATCH_1}")
set(licence "${CMAKE_MATCH_2}")
# In a field, each line of the text starts with a blank and an empty line is " .".
string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " licence "${licence}")

file(WRITE "${OUTPUT}"
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: ${PACKAGE}\n"
  "Upstream-Contact: ${CONTACT}\n"
  "\n"
  "Files: *\n"
  "Copyright: ${holder}\n"
  "License: Expat\n"
  " ${licence}\n")
