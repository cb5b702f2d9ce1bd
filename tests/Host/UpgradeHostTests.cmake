# The host's view of document upgrades: the load-time registrations, and an older project upgraded on opening.
set(QX_OLDER_PROJECT ${CMAKE_CURRENT_SOURCE_DIR}/Support/older.qxp)
set(QX_UPGRADE_FILES ${CMAKE_CURRENT_BINARY_DIR}/host-upgrades)
file(MAKE_DIRECTORY ${QX_UPGRADE_FILES})
set(QX_DOC_UPGRADE0 "DocUpgrade0 \\{F0060020-471A-4046-893E-84B0E76F7829\\}")
set(QX_PLATE_UPGRADE "StructurePlateDocUpgrade20210121 \\{1BAC4404-A505-4F62-ABFA-4575FD1DFDC6\\}")
set(QX_KPA_UPGRADE "UpdateKPACategory20201021 \\{7E47911F-24E6-4DCD-B76C-839712D223D1\\}")
set(QX_INTERACTION_UPGRADE "interactionComponentsUpgrader20210203 \\{693A01D5-F31D-4235-9FB7-88074E0C2386\\}")
set(QX_SITE_AREA_UPGRADE "updateSiteArea20201110 \\{61CF6094-3FC8-4C52-BB84-1BD86F962EF1\\}")
set(QX_TOPOGRAPHY_UPGRADE "updateTopography20201112 \\{1F83A2B5-CA0E-4C6A-921C-27D0163748E1\\}")
set(QX_PLAIN_COMPONENTS "vela::ElementCopyPasteComponent, vela::ElementCopyStrategyComponent, vela::ElementUiManipulatorComponent")
set(QX_NO_BUILD_ZONE_AS_STORED "  禁建区 \\(QX_NO_BUILD_ZONE\\): components ${QX_PLAIN_COMPONENTS}; text at \\(0, 0, 0\\); area 0; name shown no; area shown no\n")
set(QX_DOOR_WINDOW_UPGRADE "DoorOrWindowDocUpgrade20200831 \\{917C8E13-0DF3-42A4-9BF5-5762EDE3A1EA\\}")
set(QX_MASONRY_WALL_UPGRADE "MasonryWallDocUpgrade20200815 \\{7B3959BE-AF26-470B-8228-0886ADCE42EC\\}")
set(QX_SHEAR_WALL_UPGRADE "WallDocUpgrade20200815 \\{E5D43B29-80E1-4970-863D-AD34933342ED\\}")
# What show prints of the older project's doors, windows and walls before and after its upgrades.
set(QX_OLDER_OPENINGS "doors, windows and walls:\n  门-1 \\(BICU_NEW_DOOR\\): data none; types M0921 \\(in use\\), M1021; body no; needs regeneration no\n  门-2 \\(BICU_NEW_DOOR\\): data none; types M0921, M1021 \\(in use\\); body no; needs regeneration no\n  窗-1 \\(BICU_NEW_WINDOW\\): data none; types C1515 \\(in use\\); body yes; needs regeneration no\n  窗-2 \\(BICU_NEW_WINDOW\\): data other; types C1515 \\(in use\\); body yes; needs regeneration no\n  砌体墙-1 \\(BICU_MASONRY_WALL\\): data none; types 砌体墙 200 \\(in use\\); body yes; needs regeneration no\n  剪力墙-1 \\(BICU_SHEAR_WALL\\): data none; types 剪力墙 300 \\(in use\\); body yes; needs regeneration no\n")
set(QX_UPGRADED_OPENINGS "doors, windows and walls:\n  门-1 \\(BICU_NEW_DOOR\\): data door-window; types M0921 \\(in use\\), M1021; body yes; needs regeneration no\n  门-2 \\(BICU_NEW_DOOR\\): data door-window; types M0921, M1021 \\(in use\\); body no; needs regeneration yes\n  窗-1 \\(BICU_NEW_WINDOW\\): data door-window; types C1515 \\(in use\\); body yes; needs regeneration no\n  窗-2 \\(BICU_NEW_WINDOW\\): data other; types C1515 \\(in use\\); body yes; needs regeneration no\n  砌体墙-1 \\(BICU_MASONRY_WALL\\): data wall; types 砌体墙 200 \\(in use\\); body yes; needs regeneration no\n  剪力墙-1 \\(BICU_SHEAR_WALL\\): data wall; types 剪力墙 300 \\(in use\\); body yes; needs regeneration no\n")

# The registrations as the platform received them: the handler, rows 1 to 6, the class-schema change, rows 7 to 9.
set(QX_UPGRADERS_1_TO_6 "  document upgrader 1 \\{917C8E13-0DF3-42A4-9BF5-5762EDE3A1EA\\} DoorOrWindowDocUpgrade20200831\n  document upgrader 2 \\{7E47911F-24E6-4DCD-B76C-839712D223D1\\} UpdateKPACategory20201021\n  document upgrader 3 \\{7B3959BE-AF26-470B-8228-0886ADCE42EC\\} MasonryWallDocUpgrade20200815\n  document upgrader 4 \\{693A01D5-F31D-4235-9FB7-88074E0C2386\\} interactionComponentsUpgrader20210203\n  document upgrader 5 \\{61CF6094-3FC8-4C52-BB84-1BD86F962EF1\\} updateSiteArea20201110\n  document upgrader 6 \\{E5D43B29-80E1-4970-863D-AD34933342ED\\} WallDocUpgrade20200815\n")
qx_host_test(RegistrationsInLoadOrder ARGS registrations
  EXPECT "^registrations, in the order the platform received them:\n  transformation handler qx::StructureFloorTransformationHandler\n${QX_UPGRADERS_1_TO_6}  class-schema change qx::QxSimplifiedParameterOverrider \\{[-0-9A-F]+\\} to schema version 2\n    OverridingShouldGetValidator: leading field 0, property GUID \\{00000000-0000-0000-0000-000000000000\\}, owner class qx::QxSimplifiedParameterOverrider \\{[-0-9A-F]+\\}, added with first code 1, second code 1, first byte 3, second byte 1\n    OverridedValidator: leading field 0, property GUID \\{00000000-0000-0000-0000-000000000000\\}, owner class qx::QxSimplifiedParameterOverrider \\{[-0-9A-F]+\\}, added with first code 9, second code 16, first byte 0, second byte 0\n  document upgrader 7 \\{1BAC4404-A505-4F62-ABFA-4575FD1DFDC6\\} StructurePlateDocUpgrade20210121\n  document upgrader 8 \\{1F83A2B5-CA0E-4C6A-921C-27D0163748E1\\} updateTopography20201112\n  document upgrader 9 \\{F0060020-471A-4046-893E-84B0E76F7829\\} DocUpgrade0\n$")
qx_host_test(RegistrationsTellARefusedHandler ARGS registrations
  EXPECT "^registrations, in the order the platform received them:\n  transformation handler qx::StructureFloorTransformationHandler: refused\n${QX_UPGRADERS_1_TO_6}  class-schema change ")
set_tests_properties(Host.RegistrationsTellARefusedHandler PROPERTIES ENVIRONMENT "QX_REFUSE_TRANSFORMATION_HANDLERS=1")
qx_host_test(RegistrationsRefusesArguments ARGS registrations --all WILL_FAIL)

qx_host_test(ShowOlderProject ARGS show ${QX_OLDER_PROJECT}
  EXPECT "^upgrade record: 0 upgraders\nparameter overriders: 1\n  墙厚 = 240: stored at schema version 1, read at 2; OverridingShouldGetValidator no; OverridedValidator \\{00000000-0000-0000-0000-000000000000\\}\nhatch patterns: 0\nstructural plates: 4\n.*${QX_OLDER_OPENINGS}$")
qx_host_test(OpenOlderProjectUpgradesIt ARGS open ${QX_OLDER_PROJECT} --save-as ${QX_UPGRADE_FILES}/upgraded.qxp
  EXPECT "document opened: yes\n.*upgraders run: 9\n  ${QX_DOOR_WINDOW_UPGRADE}\n  ${QX_KPA_UPGRADE}\n  ${QX_MASONRY_WALL_UPGRADE}\n  ${QX_INTERACTION_UPGRADE}\n  ${QX_SITE_AREA_UPGRADE}\n  ${QX_SHEAR_WALL_UPGRADE}\n  ${QX_PLATE_UPGRADE}\n  ${QX_TOPOGRAPHY_UPGRADE}\n  ${QX_DOC_UPGRADE0}\n$")
set_tests_properties(Host.OpenOlderProjectUpgradesIt PROPERTIES FIXTURES_SETUP HostUpgradedProject)
qx_host_test(ShowUpgradedProject ARGS show ${QX_UPGRADE_FILES}/upgraded.qxp
  EXPECT "^upgrade record: 9 upgraders\n  \\{917C8E13-0DF3-42A4-9BF5-5762EDE3A1EA\\} DoorOrWindowDocUpgrade20200831\n  \\{7E47911F-24E6-4DCD-B76C-839712D223D1\\} UpdateKPACategory20201021\n  \\{7B3959BE-AF26-470B-8228-0886ADCE42EC\\} MasonryWallDocUpgrade20200815\n  \\{693A01D5-F31D-4235-9FB7-88074E0C2386\\} interactionComponentsUpgrader20210203\n  \\{61CF6094-3FC8-4C52-BB84-1BD86F962EF1\\} updateSiteArea20201110\n  \\{E5D43B29-80E1-4970-863D-AD34933342ED\\} WallDocUpgrade20200815\n  \\{1BAC4404-A505-4F62-ABFA-4575FD1DFDC6\\} StructurePlateDocUpgrade20210121\n  \\{1F83A2B5-CA0E-4C6A-921C-27D0163748E1\\} updateTopography20201112\n  \\{F0060020-471A-4046-893E-84B0E76F7829\\} DocUpgrade0\nparameter overriders: 1\n  墙厚 = 240: stored at schema version 2, read at 2;.*\nhatch patterns: 5\n  ANSI31\n  AR-RROOF\n  AR-SAND\n  CROSS\n  SOLID\nstructural plates: 4\n")
# The categories, site areas and topography names before and after.
qx_host_test(ShowOlderProjectRepairs ARGS show ${QX_OLDER_PROJECT}
  EXPECT "\nimported-component categories: 3\n  QX_KPA_INSTANCE under \\(none\\): KPA导入构件 / \n  QX_HVAC_INSTANCE under QX_KPA_INSTANCE: 通风空调 / \n  QX_IFC_WALL_INSTANCE under QX_KPA_INSTANCE: 墙 / IFC导入墙类别\nsite areas: 2\n  办公区 \\(QX_OFFICE_REGION\\): components ${QX_PLAIN_COMPONENTS}; text at \\(0, 0, 0\\); area 150; name shown no; area shown no\n${QX_NO_BUILD_ZONE_AS_STORED}topographies: 4\n  \"山丘\"\n  \"山丘\"\n  \"\"\n  \"\"\n$")
qx_host_test(ShowUpgradedProjectRepairs ARGS show ${QX_UPGRADE_FILES}/upgraded.qxp
  EXPECT "\nimported-component categories: 13\n  QX_KPA_INSTANCE under \\(none\\): IFC导入构件 / KPA导入构件类别\n  QX_WATERSUPPLYANDDRAINAGE_INSTANCE under QX_KPA_INSTANCE: KPA给排水构件 / 给排水构件类别\n  QX_HEATING_INSTANCE under QX_KPA_INSTANCE: KPA采暖燃气构件 / 采暖燃气构件类别\n  QX_ELECTRICAL_INSTANCE under QX_KPA_INSTANCE: KPA电气构件 / 电气构件类别\n  QX_FIREFIGHTING_INSTANCE under QX_KPA_INSTANCE: KPA消防构件 / 消防构件类别\n  QX_HVAC_INSTANCE under QX_KPA_INSTANCE: KPA通风空调构件 / 通风空调构件类别\n  QX_WEAKELECTRICITY_INSTANCE under QX_KPA_INSTANCE: KPA智能弱电构件 / 智能弱电构件类别\n  QX_INDUSTRIALPIPING_INSTANCE under QX_KPA_INSTANCE: KPA工业管道构件 / 工业管道构件类别\n  QX_IFC_OTHER_INSTANCE under QX_KPA_INSTANCE: IFC其他构件 / 其他构件类别\n  QX_IFC_WALL_INSTANCE under QX_KPA_INSTANCE: 墙 / IFC导入墙类别\n  QX_IFC_BEAM_INSTANCE under QX_KPA_INSTANCE: 梁 / IFC导入梁类别\n  QX_IFC_SLAB_INSTANCE under QX_KPA_INSTANCE: 板 / IFC导入板类别\n  QX_IFC_COLUMN_INSTANCE under QX_KPA_INSTANCE: 柱 / IFC导入柱类别\nsite areas: 2\n  办公区 \\(QX_OFFICE_REGION\\): components qx::QxSiteAreaCopyPasteBehavior, qx::QxSiteAreaCopyStrategyComponent, qx::SiteAreaUiManipulatorComponent; text at \\(10, 5, 0\\); area 200; name shown yes; area shown yes\n${QX_NO_BUILD_ZONE_AS_STORED}topographies: 4\n  \"地形1\"\n  \"地形2\"\n  \"地形3\"\n  \"地形4\"\n$")
# The doors, windows and walls before and after.
qx_host_test(ShowOlderProjectOpenings ARGS show ${QX_OLDER_PROJECT} EXPECT "\n${QX_OLDER_OPENINGS}")
qx_host_test(ShowUpgradedProjectOpenings ARGS show ${QX_UPGRADE_FILES}/upgraded.qxp EXPECT "\n${QX_UPGRADED_OPENINGS}")
qx_host_test(OpenUpgradedProjectRunsNone ARGS open ${QX_UPGRADE_FILES}/upgraded.qxp EXPECT "upgraders run: 0\n$")
set_tests_properties(Host.ShowUpgradedProject Host.ShowUpgradedProjectRepairs Host.ShowUpgradedProjectOpenings
  Host.OpenUpgradedProjectRunsNone PROPERTIES FIXTURES_REQUIRED HostUpgradedProject)

qx_host_test(NewProjectForUpgrades ARGS new ${QX_UPGRADE_FILES}/new.qxp)
set_tests_properties(Host.NewProjectForUpgrades PROPERTIES FIXTURES_SETUP HostNewProject)
qx_host_test(OpenNewProjectRunsNone ARGS open ${QX_UPGRADE_FILES}/new.qxp EXPECT "upgraders run: 0\n$")
set_tests_properties(Host.OpenNewProjectRunsNone PROPERTIES FIXTURES_REQUIRED HostNewProject)
# Elements without basic information open, so show prints them too.
qx_host_test(ShowElementsWithoutNames ARGS show ${CMAKE_CURRENT_SOURCE_DIR}/Support/nameless.qxp
  EXPECT "\nstructural plates: 1\n  1 floor \"\\(no name\\)\": edits 0, body none\n.*    profile curves: 2 3\n    slope line: 3, slope none\n.*doors, windows and walls:\n  窗-9 \\(BICU_NEW_WINDOW\\): data none; types none; body no; needs regeneration no\n.*site areas: 1\n  \\(no name\\) \\(no category\\): components .*\ntopographies: 0\n$")
qx_host_test(ShowDamagedFileFails ARGS show ${CMAKE_CURRENT_SOURCE_DIR}/Support/GroupNames.translation.txt WILL_FAIL)
qx_host_test(OpenSaveAsNeedsOut ARGS open ${QX_OLDER_PROJECT} --save-as WILL_FAIL)
