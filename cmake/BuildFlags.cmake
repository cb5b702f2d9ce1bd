# The project's own compile and link flags (warnings, sanitizers, fuzzing), put on each target the project builds
# rather than on its folders, so that no target of a project that uses or includes this one gets them.

set(QX_COMPILE_FLAGS -Wall -Wextra)
set(QX_LINK_FLAGS "")
if(QX_WARNINGS_AS_ERRORS)
  list(APPEND QX_COMPILE_FLAGS -Werror)
endif()
if(QX_BUILD_FUZZERS)
  # Every report stops the fuzzer, so that no undefined behaviour passes as a finding-free run.
  list(APPEND QX_COMPILE_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
       -fno-sanitize-recover=all)
  list(APPEND QX_LINK_FLAGS -fsanitize=address,undefined)
endif()
if(QX_SANITIZE)
  # GCC's undefined-behaviour set leaves out float-to-integer conversions that overflow.
  list(APPEND QX_COMPILE_FLAGS -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
       -fno-sanitize-recover=all)
  list(APPEND QX_LINK_FLAGS -fsanitize=address,undefined,float-cast-overflow)
endif()

# Gives the flags to every target built in the folder and the folders below it; called once, after all of them.
function(qx_apply_build_flags folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY|STATIC_LIBRARY|OBJECT_LIBRARY)$")
      target_compile_options(${target} PRIVATE ${QX_COMPILE_FLAGS})
      target_link_options(${target} PRIVATE ${QX_LINK_FLAGS})
    endif()
  endforeach()
  get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS folders)
    qx_apply_build_flags(${subfolder})
  endforeach()
endfunction()
