# A target is made of every source file below its folders, so a new file needs no line here.
function(sources_below result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE sources)
  list(TRANSFORM ARGN APPEND "/*.h" OUTPUT_VARIABLE headers)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${sources} ${headers})
  set(${result} ${files} PARENT_SCOPE)
endfunction()
