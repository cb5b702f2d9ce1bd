# Checks that the library's dynamic symbol table holds exactly the exported classes: run with
#   cmake -DLIBRARY=<path> -P ExportedSymbols.cmake
set(EXPORTED_CLASSES
  "QxGraphicsStyleFilter"
  "qx::IQxParameterGroupsFilter"
  "qx::QxConstants"
  "qx::QxDocumentVisibilityFilterUtils"
  "qx::QxDocumentOpenValidator"
  "qx::QxDocUtils"
  "qx::QxFileErrorMessage"
  "qx::NewTarnProjectDocumentInitializer")
set(REQUIRED_SYMBOLS
  "QxGraphicsStyleFilter::QxGraphicsStyleFilter()"
  "vtable for QxGraphicsStyleFilter"
  "typeinfo for qx::IQxParameterGroupsFilter"
  "qx::QxConstants::RKD_PAGE_ITEM_COUNT"
  "qx::QxConstants::TINY_INSTANCE_LENGTH"
  "vtable for qx::QxDocumentOpenValidator"
  "qx::QxDocUtils::operator=(qx::QxDocUtils&&)"
  "qx::QxFileErrorMessage::operator=(qx::QxFileErrorMessage const&)")

execute_process(COMMAND nm -D --defined-only -C "${LIBRARY}" OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(names "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-f]+ [A-Za-z] (.*)$")
    list(APPEND names "${CMAKE_MATCH_1}")
  endif()
endforeach()

foreach(name IN LISTS names)
  set(allowed FALSE)
  foreach(class IN LISTS EXPORTED_CLASSES)
    string(REGEX REPLACE "([.+*?^$()\\[\\]|])" "\\\\\\1" escaped "${class}")
    if(name MATCHES "^(typeinfo for |typeinfo name for |vtable for )?${escaped}(::|$)")
      set(allowed TRUE)
    endif()
  endforeach()
  if(NOT allowed)
    message(SEND_ERROR "exported symbol outside the exported classes: ${name}")
  endif()
endforeach()
foreach(required IN LISTS REQUIRED_SYMBOLS)
  list(FIND names "${required}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "missing exported symbol: ${required}")
  endif()
endforeach()
list(LENGTH names count)
message(STATUS "${count} exported symbols, all of the exported classes")
