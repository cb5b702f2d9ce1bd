# The older project's structural plates: shown as stored, upgraded on opening without moving in the document,
# and left alone when the upgraded project is opened again.
set(QX_OLDER ${CMAKE_CURRENT_SOURCE_DIR}/Support/older.qxp)
set(QX_PLATES_UPGRADED ${QX_HOST_FILES}/older-plates-upgraded.qxp)
set(QX_PLATES_REOPENED ${QX_HOST_FILES}/older-plates-reopened.qxp)
# Where each plate stands in the document, before the upgrade and after it alike.
set(sloped_outline "world outline: \\(8000, 2000, 3000\\) \\(8000, 8000, 3000\\) \\(4000, 8000, 3000\\) \\(4000, 2000, 3000\\)\n")
set(flat_outline "world outline: \\(0, 0, 3000\\) \\(3000, 0, 3000\\) \\(3000, 3000, 3000\\) \\(0, 3000, 3000\\)\n")
set(raft_outline "world outline: \\(-1000, -1000, -1500\\) \\(9000, -1000, -1500\\) \\(9000, 7000, -1500\\) \\(-1000, 7000, -1500\\)\n")
set(partial_outline "world outline: \\(20000, 0, 0\\) \\(18000, 0, 0\\) \\(20000, -2000, 0\\)\n")

qx_host_test(ShowOlderPlates ARGS show ${QX_OLDER}
  EXPECT "structural plates: 4\n  7 floor \"斜板\": edits 0, body none\n    placement: \\[0 -1 0 8000\\] \\[1 0 0 2000\\] \\[0 0 1 3000\\]\n.*    profile: \\(0, 0, 0\\) \\(6000, 0, 0\\) \\(6000, 4000, 0\\) \\(0, 4000, 0\\)\n    ${sloped_outline}  12 floor \"平板\": edits 0.*    ${flat_outline}  17 raft foundation \"筏板基础\": edits 0.*    ${raft_outline}  22 floor \"残板\": edits 0.*    profile curves: -1 18 19 20 21\n.*    ${partial_outline}")
qx_host_test(OpenOlderUpgradesPlates ARGS open ${QX_OLDER} --save-as ${QX_PLATES_UPGRADED}
  EXPECT "  StructurePlateDocUpgrade20210121 \\{1BAC4404-A505-4F62-ABFA-4575FD1DFDC6\\}\n")
set_tests_properties(Host.OpenOlderUpgradesPlates PROPERTIES FIXTURES_SETUP HostUpgradedPlates)
qx_host_test(ShowUpgradedPlates ARGS show ${QX_PLATES_UPGRADED}
  EXPECT "  7 floor \"斜板\": edits 1, body prism\n    placement: identity\n.*    slope line: 6, slope \\(6000, 2000, 3000\\) \\(6000, 8000, 3000\\)\n.*    ${sloped_outline}  12 floor \"平板\": edits 1, body prism\n    placement: identity\n.*    slope line: -1, slope none\n.*    ${flat_outline}  17 raft foundation \"筏板基础\": edits 1, body prism\n    placement: identity\n.*    slope line: none\n.*    ${raft_outline}  22 floor \"残板\": edits 1, body prism\n    placement: identity\n.*    ${partial_outline}")
qx_host_test(ReopenUpgradedPlatesRunsNothing ARGS open ${QX_PLATES_UPGRADED} --save-as ${QX_PLATES_REOPENED}
  EXPECT "upgraders run: 0\n")
set_tests_properties(Host.ShowUpgradedPlates Host.ReopenUpgradedPlatesRunsNothing PROPERTIES FIXTURES_REQUIRED HostUpgradedPlates)
set_tests_properties(Host.ReopenUpgradedPlatesRunsNothing PROPERTIES FIXTURES_SETUP HostReopenedPlates)
add_test(NAME Host.ReopenUpgradedPlatesChangesNothing
  COMMAND ${CMAKE_COMMAND} -E compare_files ${QX_PLATES_UPGRADED} ${QX_PLATES_REOPENED})
set_tests_properties(Host.ReopenUpgradedPlatesChangesNothing PROPERTIES FIXTURES_REQUIRED HostReopenedPlates)
