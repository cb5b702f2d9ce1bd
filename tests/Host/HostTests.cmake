# The host program's commands, run as tests: exit codes and the lines they must print.
function(qx_host_test name)
  cmake_parse_arguments(ARG "WILL_FAIL" "EXPECT" "ARGS" ${ARGN})
  add_test(NAME Host.${name} COMMAND qxhost ${ARG_ARGS})
  if(ARG_EXPECT)
    set_tests_properties(Host.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${ARG_EXPECT}")
  endif()
  if(ARG_WILL_FAIL)
    set_tests_properties(Host.${name} PROPERTIES WILL_FAIL TRUE)
  endif()
endfunction()

qx_host_test(NoCommandFails WILL_FAIL)
qx_host_test(UnknownCommandFails ARGS frobnicate WILL_FAIL)
qx_host_test(HelpListsCommands ARGS help EXPECT "object-styles")
qx_host_test(ObjectStylesListsGroups ARGS object-styles
  EXPECT "object-style groups \\(129 categories\\):\n定位 \\(6\\)\n  BICU_NEW_GRID\n")
qx_host_test(ObjectStylesNamesGroupOfCategory ARGS object-styles BICU_SHEAR_WALL
  EXPECT "group: 主体结构\n  offered by the selection filter: yes\n  cut by the plan view's cut plane: yes")
qx_host_test(ObjectStylesUnknownCategoryFails ARGS object-styles BICU_NO_SUCH_THING WILL_FAIL)
qx_host_test(StylesPrintsTheDefaultStyleOfEachCategory ARGS styles
  EXPECT "BICU_SURFACE_DIVISION +\\(255,255,255\\) +0\\.0 +\\(0,0,0\\) +8\\.0 +- +\\(255,0,0\\) +1\\.0 +- +yes\n.*QX_NO_BUILD_ZONE +\\(0,255,0\\) +1\\.0 +\\(85,0,255\\) +4\\.0 +StraightLine +\\(85,0,255\\) +4\\.0 +StraightLine +yes\n.*155 styles, 99 materials\n")
qx_host_test(StylesRefusesArguments ARGS styles BICU_GRID WILL_FAIL)
qx_host_test(UidTreePrintsTheProjectTree ARGS uid-tree
  EXPECT "^\\(root\\)\n  BICU_WINDOW\n.*  BICU_MODEL_LINE\n    BICU_STRUCTURE_SLOPELINE\n")
qx_host_test(UidTreeRefusesArguments ARGS uid-tree --family WILL_FAIL)
qx_host_test(DisplayFilterRoundTrip ARGS display-filter BICU_DOOR "土建.qxp"
  EXPECT "add filter QxDocumentVisibilityFilterDisplayFilter: ok\n  categories: \\(none\\)\n  linked files: \\(none\\)\nadd category BICU_DOOR: ok\n  categories: BICU_DOOR\n  linked files: \\(none\\)\nadd linked file \"土建.qxp\": ok\n  categories: BICU_DOOR\n  linked files: \"土建.qxp\"\nremove category BICU_DOOR: ok\n  categories: \\(none\\)\n  linked files: \"土建.qxp\"\nremove linked file \"土建.qxp\": ok\n  categories: \\(none\\)\n  linked files: \\(none\\)\n$")
qx_host_test(DisplayFilterUnknownCategoryFails ARGS display-filter BICU_NO_SUCH_THING WILL_FAIL)
