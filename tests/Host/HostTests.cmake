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
qx_host_test(NewCreatesProjectAndPrintsIt ARGS new ${CMAKE_CURRENT_BINARY_DIR}/host-new/house.qxp
  EXPECT "building: 单体A\nlevels:\n  楼层 1 at 0\n  楼层 2 at 3000\n  场地 at -1500\nviews:\n  楼层 1 \\(PlanViewType\\)\n.*  三维 \\(View3DViewType\\)\n.*  北立面 \\(ElevationViewType\\)\nsurvey point: \\(0, 0, 0\\)\nhatch patterns:\n  ANSI31 scale 0.25 angle 0\n  AR-RROOF scale 0.25 angle -45\n.*categories with a style: [0-9]+, with a material: [0-9]+\n")
qx_host_test(NewNeedsAPath ARGS new WILL_FAIL)
qx_host_test(NewIntoAMissingFolderFails ARGS new ${CMAKE_CURRENT_BINARY_DIR}/host-new/no-such-folder/house.qxp WILL_FAIL)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/host-new)
