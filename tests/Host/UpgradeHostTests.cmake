# The host's view of document upgrades: the load-time registrations, and an older project upgraded on opening.
set(QX_OLDER_PROJECT ${CMAKE_CURRENT_SOURCE_DIR}/Support/older.qxp)
set(QX_UPGRADE_FILES ${CMAKE_CURRENT_BINARY_DIR}/host-upgrades)
file(MAKE_DIRECTORY ${QX_UPGRADE_FILES})
set(QX_DOC_UPGRADE0 "DocUpgrade0 \\{F0060020-471A-4046-893E-84B0E76F7829\\}")
set(QX_PLATE_UPGRADE "StructurePlateDocUpgrade20210121 \\{1BAC4404-A505-4F62-ABFA-4575FD1DFDC6\\}")
set(QX_TYPE_LIST_UPGRADES "DoorOrWindowDocUpgrade20200831 \\{917C8E13-0DF3-42A4-9BF5-5762EDE3A1EA\\}\n  MasonryWallDocUpgrade20200815 \\{7B3959BE-AF26-470B-8228-0886ADCE42EC\\}\n  WallDocUpgrade20200815 \\{E5D43B29-80E1-4970-863D-AD34933342ED\\}")
# What show prints of the older project's doors, windows and walls before and after its upgrades.
set(QX_OLDER_OPENINGS "doors, windows and walls:\n  门-1 \\(BICU_NEW_DOOR\\): data none; types M0921 \\(in use\\), M1021; body no; needs regeneration no\n  门-2 \\(BICU_NEW_DOOR\\): data none; types M0921, M1021 \\(in use\\); body no; needs regeneration no\n  窗-1 \\(BICU_NEW_WINDOW\\): data none; types C1515 \\(in use\\); body yes; needs regeneration no\n  窗-2 \\(BICU_NEW_WINDOW\\): data other; types C1515 \\(in use\\); body yes; needs regeneration no\n  砌体墙-1 \\(BICU_MASONRY_WALL\\): data none; types 砌体墙 200 \\(in use\\); body yes; needs regeneration no\n  剪力墙-1 \\(BICU_SHEAR_WALL\\): data none; types 剪力墙 300 \\(in use\\); body yes; needs regeneration no\n")
set(QX_UPGRADED_OPENINGS "doors, windows and walls:\n  门-1 \\(BICU_NEW_DOOR\\): data door-window; types M0921 \\(in use\\), M1021; body yes; needs regeneration no\n  门-2 \\(BICU_NEW_DOOR\\): data door-window; types M0921, M1021 \\(in use\\); body no; needs regeneration yes\n  窗-1 \\(BICU_NEW_WINDOW\\): data door-window; types C1515 \\(in use\\); body yes; needs regeneration no\n  窗-2 \\(BICU_NEW_WINDOW\\): data other; types C1515 \\(in use\\); body yes; needs regeneration no\n  砌体墙-1 \\(BICU_MASONRY_WALL\\): data wall; types 砌体墙 200 \\(in use\\); body yes; needs regeneration no\n  剪力墙-1 \\(BICU_SHEAR_WALL\\): data wall; types 剪力墙 300 \\(in use\\); body yes; needs regeneration no\n")

qx_host_test(RegistrationsInLoadOrder ARGS registrations
  EXPECT "^transformation handlers:\n  qx::StructureFloorTransformationHandler\ndocument upgraders:\n  1 \\{917C8E13-0DF3-42A4-9BF5-5762EDE3A1EA\\} DoorOrWindowDocUpgrade20200831\n  2 \\{7B3959BE-AF26-470B-8228-0886ADCE42EC\\} MasonryWallDocUpgrade20200815\n  3 \\{E5D43B29-80E1-4970-863D-AD34933342ED\\} WallDocUpgrade20200815\n  4 \\{1BAC4404-A505-4F62-ABFA-4575FD1DFDC6\\} StructurePlateDocUpgrade20210121\n  5 \\{F0060020-471A-4046-893E-84B0E76F7829\\} DocUpgrade0\nclass-schema changes:\n  qx::QxSimplifiedParameterOverrider \\{[-0-9A-F]+\\} to schema version 2\n    OverridingShouldGetValidator: leading field 0, property GUID \\{00000000-0000-0000-0000-000000000000\\}, owner class qx::QxSimplifiedParameterOverrider \\{[-0-9A-F]+\\}, added with first code 1, second code 1, first byte 3, second byte 1\n    OverridedValidator: leading field 0, property GUID \\{00000000-0000-0000-0000-000000000000\\}, owner class qx::QxSimplifiedParameterOverrider \\{[-0-9A-F]+\\}, added with first code 9, second code 16, first byte 0, second byte 0\n$")
qx_host_test(RegistrationsRefusesArguments ARGS registrations --all WILL_FAIL)

qx_host_test(ShowOlderProject ARGS show ${QX_OLDER_PROJECT}
  EXPECT "^upgrade record: 0 upgraders\nparameter overriders: 1\n  墙厚 = 240: stored at schema version 1, read at 2; OverridingShouldGetValidator no; OverridedValidator \\{00000000-0000-0000-0000-000000000000\\}\nhatch patterns: 0\nstructural plates: 4\n.*${QX_OLDER_OPENINGS}$")
qx_host_test(OpenOlderProjectUpgradesIt ARGS open ${QX_OLDER_PROJECT} --save-as ${QX_UPGRADE_FILES}/upgraded.qxp
  EXPECT "document opened: yes\n.*upgraders run: 5\n  ${QX_TYPE_LIST_UPGRADES}\n  ${QX_PLATE_UPGRADE}\n  ${QX_DOC_UPGRADE0}\n$")
set_tests_properties(Host.OpenOlderProjectUpgradesIt PROPERTIES FIXTURES_SETUP HostUpgradedProject)
qx_host_test(ShowUpgradedProject ARGS show ${QX_UPGRADE_FILES}/upgraded.qxp
  EXPECT "^upgrade record: 5 upgraders\n  \\{917C8E13-0DF3-42A4-9BF5-5762EDE3A1EA\\} DoorOrWindowDocUpgrade20200831\n  \\{7B3959BE-AF26-470B-8228-0886ADCE42EC\\} MasonryWallDocUpgrade20200815\n  \\{E5D43B29-80E1-4970-863D-AD34933342ED\\} WallDocUpgrade20200815\n  \\{1BAC4404-A505-4F62-ABFA-4575FD1DFDC6\\} StructurePlateDocUpgrade20210121\n  \\{F0060020-471A-4046-893E-84B0E76F7829\\} DocUpgrade0\nparameter overriders: 1\n  墙厚 = 240: stored at schema version 2, read at 2;.*\nhatch patterns: 5\n  ANSI31\n  AR-RROOF\n  AR-SAND\n  CROSS\n  SOLID\nstructural plates: 4\n.*${QX_UPGRADED_OPENINGS}$")
qx_host_test(OpenUpgradedProjectRunsNone ARGS open ${QX_UPGRADE_FILES}/upgraded.qxp EXPECT "upgraders run: 0\n$")
set_tests_properties(Host.ShowUpgradedProject Host.OpenUpgradedProjectRunsNone PROPERTIES
  FIXTURES_REQUIRED HostUpgradedProject)

qx_host_test(NewProjectForUpgrades ARGS new ${QX_UPGRADE_FILES}/new.qxp)
set_tests_properties(Host.NewProjectForUpgrades PROPERTIES FIXTURES_SETUP HostNewProject)
qx_host_test(OpenNewProjectRunsNone ARGS open ${QX_UPGRADE_FILES}/new.qxp EXPECT "upgraders run: 0\n$")
set_tests_properties(Host.OpenNewProjectRunsNone PROPERTIES FIXTURES_REQUIRED HostNewProject)
qx_host_test(ShowDamagedFileFails ARGS show ${CMAKE_CURRENT_SOURCE_DIR}/Support/GroupNames.translation.txt WILL_FAIL)
qx_host_test(OpenSaveAsNeedsOut ARGS open ${QX_OLDER_PROJECT} --save-as WILL_FAIL)
