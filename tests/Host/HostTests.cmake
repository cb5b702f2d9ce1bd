# The host's command line in process (exit statuses, usage, open's failures), then its commands run as programs:
# the lines they must print.
add_executable(HostTests ${CMAKE_CURRENT_LIST_DIR}/HostCommandLineTest.cpp)
target_link_libraries(HostTests PRIVATE QxHostCommands QxTestSupport GTest::gtest_main)
target_compile_definitions(HostTests PRIVATE QX_PROJECT_VERSION="${PROJECT_VERSION}")
gtest_discover_tests(HostTests DISCOVERY_TIMEOUT 60)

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
  EXPECT "BICU_SURFACE_DIVISION +#FFFFFF 0\\.0 +#000000 8\\.0 +- +#FF0000 1\\.0 +- +yes\n.*QX_NO_BUILD_ZONE +#00FF00 1\\.0 +#5500FF 4\\.0 +StraightLine +#5500FF 4\\.0 +StraightLine +yes\n.*155 styles, 99 materials\n")
qx_host_test(StylesRefusesArguments ARGS styles BICU_GRID WILL_FAIL)
qx_host_test(UidTreePrintsTheProjectTree ARGS uid-tree
  EXPECT "^\\(root\\)\n  BICU_WINDOW\n.*  BICU_MODEL_LINE\n    BICU_STRUCTURE_SLOPELINE\n")
qx_host_test(UidTreeRefusesArguments ARGS uid-tree --family WILL_FAIL)
qx_host_test(DisplayFilterRoundTrip ARGS display-filter BICU_DOOR "土建.qxp"
  EXPECT "add filter QxDocumentVisibilityFilterDisplayFilter: ok\n  categories: \\(none\\)\n  linked files: \\(none\\)\nadd category BICU_DOOR: ok\n  categories: BICU_DOOR\n  linked files: \\(none\\)\nadd linked file \"土建.qxp\": ok\n  categories: BICU_DOOR\n  linked files: \"土建.qxp\"\nremove category BICU_DOOR: ok\n  categories: \\(none\\)\n  linked files: \"土建.qxp\"\nremove linked file \"土建.qxp\": ok\n  categories: \\(none\\)\n  linked files: \\(none\\)\n$")
qx_host_test(DisplayFilterUnknownCategoryFails ARGS display-filter BICU_NO_SUCH_THING WILL_FAIL)

# Project files: save one, then open it, a newer one, a missing path, a folder and a damaged file.
set(QX_HOST_FILES ${CMAKE_CURRENT_BINARY_DIR}/host-files)
file(MAKE_DIRECTORY ${QX_HOST_FILES})
file(WRITE ${QX_HOST_FILES}/damaged.qxp "{\"format\": \"vela-document\", \"version\": 1, \"document\": ")
qx_host_test(SaveWritesProject ARGS save ${QX_HOST_FILES}/house.qxp 1.6.0.0 P-77
  EXPECT "saved .*house.qxp \\(version 1.6.0.0, identifier P-77\\)")
qx_host_test(SaveWritesNewerProject ARGS save ${QX_HOST_FILES}/newer.qxp 1.10.0.0)
qx_host_test(SaveWithoutPathFails ARGS save WILL_FAIL)
qx_host_test(SaveIntoMissingFolderFails ARGS save ${QX_HOST_FILES}/no/such/house.qxp WILL_FAIL)
set_tests_properties(Host.SaveWritesProject Host.SaveWritesNewerProject PROPERTIES FIXTURES_SETUP HostProjectFiles)
qx_host_test(OpenSavedProject ARGS open ${QX_HOST_FILES}/house.qxp
  EXPECT "document opened: yes\nplatform load error: 0 NoError \\(没有错误\\)\nproduct load error: 0 None \\(no error\\)\nmessage: 没有错误\n")
qx_host_test(OpenNewerProject ARGS open ${QX_HOST_FILES}/newer.qxp
  EXPECT "document opened: yes\nplatform load error: 0 NoError \\(没有错误\\)\nproduct load error: 2 ProjectNewerThanApplication \\(the project's version is higher than the application's\\)\nmessage: 项目版本号\\[1.10.0.0\\]高于应用程序版本号\\[1.6.0.0\\]\n请升级QUARRIX至版本\\[1.10.0.0\\]\n")
set_tests_properties(Host.OpenSavedProject Host.OpenNewerProject PROPERTIES
  FIXTURES_REQUIRED HostProjectFiles ENVIRONMENT "QX_APP_VERSION=1.6.0.0")
qx_host_test(OpenMissingPath ARGS open ${QX_HOST_FILES}/missing.qxp
  EXPECT "document opened: no\nplatform load error: 1 PathNotExist \\(路径不存在\\)\nproduct load error: 0 None \\(no error\\)\nmessage: 路径不存在\n")
qx_host_test(OpenFolder ARGS open ${QX_HOST_FILES}
  EXPECT "document opened: no\nplatform load error: 2 NotAFile \\(不是文件\\)\nproduct load error: 0 None \\(no error\\)\nmessage: 不是文件\n")
# A FIFO and a folder are refused by the same check, by open and by show alike, without waiting on the FIFO.
if(NOT EXISTS ${QX_HOST_FILES}/fifo.qxp)
  execute_process(COMMAND mkfifo ${QX_HOST_FILES}/fifo.qxp COMMAND_ERROR_IS_FATAL ANY)
endif()
qx_host_test(OpenFifo ARGS open ${QX_HOST_FILES}/fifo.qxp
  EXPECT "document opened: no\nplatform load error: 2 NotAFile \\(不是文件\\)\n")
qx_host_test(ShowFifo ARGS show ${QX_HOST_FILES}/fifo.qxp
  EXPECT "qxhost: cannot read the project file '${QX_HOST_FILES}/fifo.qxp': 2 NotAFile \\(不是文件\\)\n")
qx_host_test(ShowFolder ARGS show ${QX_HOST_FILES}
  EXPECT "qxhost: cannot read the project file '${QX_HOST_FILES}': 2 NotAFile \\(不是文件\\)\n")
set_tests_properties(Host.OpenFifo Host.ShowFifo Host.ShowFolder PROPERTIES TIMEOUT 20)
qx_host_test(OpenDamagedFile ARGS open ${QX_HOST_FILES}/damaged.qxp
  EXPECT "document opened: no\nplatform load error: 3 FileDamaged \\(文件破损\\)\nproduct load error: 0 None \\(no error\\)\nmessage: 文件破损\n")
qx_host_test(OpenWithoutPathFails ARGS open WILL_FAIL)
qx_host_test(NewCreatesProjectAndPrintsIt ARGS new ${CMAKE_CURRENT_BINARY_DIR}/host-new/house.qxp
  EXPECT "building: 单体A\nlevels:\n  楼层 1 at 0\n  楼层 2 at 3000\n  场地 at -1500\nviews:\n  楼层 1 \\(PlanViewType\\)\n.*  三维 \\(View3DViewType\\)\n.*  北立面 \\(ElevationViewType\\)\nsurvey point: \\(0, 0, 0\\)\nhatch patterns:\n  ANSI31 scale 0.25 angle 0\n  AR-RROOF scale 0.25 angle -45\n.*categories with a style: [0-9]+, with a material: [0-9]+\n")
qx_host_test(NewNeedsAPath ARGS new WILL_FAIL)
qx_host_test(NewIntoAMissingFolderFails ARGS new ${CMAKE_CURRENT_BINARY_DIR}/host-new/no-such-folder/house.qxp WILL_FAIL)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/host-new)

# The printed tables fit 120 columns.
string(REPEAT "[^\n]" 121 QX_LINE_OVER_120)
set_tests_properties(Host.StylesPrintsTheDefaultStyleOfEachCategory Host.HelpListsCommands
  Host.ObjectStylesListsGroups Host.UidTreePrintsTheProjectTree PROPERTIES FAIL_REGULAR_EXPRESSION "${QX_LINE_OVER_120}")

# What the user is told when a file the host reads from its settings cannot be read.
qx_host_test(NewTellsOfAMissingPatternFile ARGS new ${CMAKE_CURRENT_BINARY_DIR}/host-new/no-patterns.qxp
  EXPECT "qxhost new: no hatch patterns: cannot read the pattern file '${QX_HOST_FILES}/no-sdk/acadiso.pat'")
qx_host_test(UnreadableTranslationFileIsTold ARGS uid-tree
  EXPECT "vela: cannot read the translation file '${QX_HOST_FILES}' \\(VELA_TRANSLATION_FILE\\); texts stay as written\n")
set_tests_properties(Host.NewTellsOfAMissingPatternFile PROPERTIES ENVIRONMENT "VELA_SDK_DIR=${QX_HOST_FILES}/no-sdk")
set_tests_properties(Host.UnreadableTranslationFileIsTold PROPERTIES ENVIRONMENT "VELA_TRANSLATION_FILE=${QX_HOST_FILES}")
