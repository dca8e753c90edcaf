# The layers of the game's code: each folder of src/ and the folders it builds on directly.
# A folder may include its own headers and those of every folder it builds on, directly or
# through others; nothing else. "games" stands for each folder under src/games/, so one game
# never includes another. The build links the libraries along the same lines, and
# CheckIncludes.cmake holds every source file to them.
set(NUMZO_LAYERS engine model storage questions kit flow options parents levelmap mainmenu games)

set(NUMZO_BUILDS_ON_engine "")
# Plain records and enumerations: free of the engine, so they are tested without one.
set(NUMZO_BUILDS_ON_model "")
set(NUMZO_BUILDS_ON_storage model engine)
set(NUMZO_BUILDS_ON_questions model engine)
set(NUMZO_BUILDS_ON_kit storage questions)
set(NUMZO_BUILDS_ON_flow kit)
set(NUMZO_BUILDS_ON_options flow)
set(NUMZO_BUILDS_ON_parents flow)
set(NUMZO_BUILDS_ON_levelmap flow)
set(NUMZO_BUILDS_ON_mainmenu options parents flow)
set(NUMZO_BUILDS_ON_games flow)

# The layer a folder of src/ belongs to ("games/war" -> "games"), or "" for none.
function(numzo_layer_of folder out)
  if(folder MATCHES "^games/[^/]+$")
    set(${out} games PARENT_SCOPE)
  elseif(folder IN_LIST NUMZO_LAYERS AND NOT folder STREQUAL "games")
    set(${out} ${folder} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# Every layer `layer` builds on, directly or not.
function(numzo_layer_reach layer out)
  set(reach "")
  set(todo ${NUMZO_BUILDS_ON_${layer}})
  while(todo)
    list(POP_FRONT todo next)
    if(NOT next IN_LIST reach)
      list(APPEND reach ${next})
      list(APPEND todo ${NUMZO_BUILDS_ON_${next}})
    endif()
  endwhile()
  set(${out} ${reach} PARENT_SCOPE)
endfunction()
