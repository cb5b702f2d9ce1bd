# The host's view of document upgrades: the load-time registrations, and an older project upgraded on opening.
set(QX_OLDER_PROJECT ${CMAKE_CURRENT_SOURCE_DIR}/Support/older.qxp)
set(QX_UPGRADE_FILES ${CMAKE_CURRENT_BINARY_DIR}/host-upgrades)
file(MAKE_DIRECTORY ${QX_UPGRADE_FILES})
set(QX_DOC_UPGRADE0 "DocUpgrade0 \\{F0060020-471A-4046-893E-84B0E76F7829\\}")
set(QX_PLATE_UPGRADE "StructurePlateDocUpgrade20210121 \\{1BAC4404-A505-4F62-ABFA-4575FD1DFDC6\\}")

qx_host_test(RegistrationsInLoadOrder ARGS registrations
  EXPECT "^transformation handlers:\n  qx::StructureFloorTransformationHandler\ndocument upgraders:\n  1 \\{1BAC4404-A505-4F62-ABFA-4575FD1DFDC6\\} StructurePlateDocUpgrade20210121\n  2 \\{F0060020-471A-4046-893E-84B0E76F7829\\} DocUpgrade0\nclass-schema changes:\n  qx::QxSimplifiedParameterOverrider \\{[-0-9A-F]+\\} to schema version 2\n    OverridingShouldGetValidator: leading field 0, property GUID \\{00000000-0000-0000-0000-000000000000\\}, owner class qx::QxSimplifiedParameterOverrider \\{[-0-9A-F]+\\}, added with first code 1, second code 1, first byte 3, second byte 1\n    OverridedValidator: leading field 0, property GUID \\{00000000-0000-0000-0000-000000000000\\}, owner class qx::QxSimplifiedParameterOverrider \\{[-0-9A-F]+\\}, added with first code 9, second code 16, first byte 0, second byte 0\n$")
qx_host_test(RegistrationsRefusesArguments ARGS registrations --all WILL_FAIL)

qx_host_test(ShowOlderProject ARGS show ${QX_OLDER_PROJECT}
  EXPECT "^upgrade record: 0 upgraders\nparameter overriders: 1\n  墙厚 = 240: stored at schema version 1, read at 2; OverridingShouldGetValidator no; OverridedValidator \\{00000000-0000-0000-0000-000000000000\\}\nhatch patterns: 0\nstructural plates: 4\n")
qx_host_test(OpenOlderProjectUpgradesIt ARGS open ${QX_OLDER_PROJECT} --save-as ${QX_UPGRADE_FILES}/upgraded.qxp
  EXPECT "document opened: yes\n.*upgraders run: 2\n  ${QX_PLATE_UPGRADE}\n  ${QX_DOC_UPGRADE0}\n$")
set_tests_properties(Host.OpenOlderProjectUpgradesIt PROPERTIES FIXTURES_SETUP HostUpgradedProject)
qx_host_test(ShowUpgradedProject ARGS show ${QX_UPGRADE_FILES}/upgraded.qxp
  EXPECT "^upgrade record: 2 upgraders\n  \\{1BAC4404-A505-4F62-ABFA-4575FD1DFDC6\\} StructurePlateDocUpgrade20210121\n  \\{F0060020-471A-4046-893E-84B0E76F7829\\} DocUpgrade0\nparameter overriders: 1\n  墙厚 = 240: stored at schema version 2, read at 2;.*\nhatch patterns: 5\n  ANSI31\n  AR-RROOF\n  AR-SAND\n  CROSS\n  SOLID\nstructural plates: 4\n")
qx_host_test(OpenUpgradedProjectRunsNone ARGS open ${QX_UPGRADE_FILES}/upgraded.qxp EXPECT "upgraders run: 0\n$")
set_tests_properties(Host.ShowUpgradedProject Host.OpenUpgradedProjectRunsNone PROPERTIES
  FIXTURES_REQUIRED HostUpgradedProject)

qx_host_test(NewProjectForUpgrades ARGS new ${QX_UPGRADE_FILES}/new.qxp)
set_tests_properties(Host.NewProjectForUpgrades PROPERTIES FIXTURES_SETUP HostNewProject)
qx_host_test(OpenNewProjectRunsNone ARGS open ${QX_UPGRADE_FILES}/new.qxp EXPECT "upgraders run: 0\n$")
set_tests_properties(Host.OpenNewProjectRunsNone PROPERTIES FIXTURES_REQUIRED HostNewProject)
qx_host_test(ShowDamagedFileFails ARGS show ${CMAKE_CURRENT_SOURCE_DIR}/Support/GroupNames.translation.txt WILL_FAIL)
qx_host_test(OpenSaveAsNeedsOut ARGS open ${QX_OLDER_PROJECT} --save-as WILL_FAIL)
