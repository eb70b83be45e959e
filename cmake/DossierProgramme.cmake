# Lays out the program folder build/jeu: the executable runs from there and
# finds its question files, sounds and documents beside it.
set(JEU_DIR ${CMAKE_BINARY_DIR}/jeu)
set_target_properties(tolvane PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${JEU_DIR})

file(GLOB_RECURSE QUESTION_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/questions/*.txt)
set(QUESTION_FILES Serie11.txt Serie12.txt Serie13.txt SerieP1.txt SerieP2.txt SerieP3.txt)
list(TRANSFORM QUESTION_FILES PREPEND ${JEU_DIR}/ OUTPUT_VARIABLE QUESTION_OUTPUTS)
add_custom_command(OUTPUT ${QUESTION_OUTPUTS}
  COMMAND tolvane-questions build ${CMAKE_SOURCE_DIR}/resources/questions ${JEU_DIR}
  COMMAND tolvane-questions check ${JEU_DIR}
  DEPENDS tolvane-questions ${QUESTION_SOURCES}
  COMMENT "Building the question files")

set(SOUND_FILES)
foreach(n RANGE 0 8)
  list(APPEND SOUND_FILES ${JEU_DIR}/WSon0${n}.wav)
endforeach()
add_custom_command(OUTPUT ${SOUND_FILES}
  COMMAND tolvane-sons ${JEU_DIR}
  DEPENDS tolvane-sons
  COMMENT "Synthesising the sounds")

file(GLOB DOCUMENTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/documents/*)
set(DOCUMENT_OUTPUTS)
foreach(doc IN LISTS DOCUMENTS)
  get_filename_component(name ${doc} NAME)
  add_custom_command(OUTPUT ${JEU_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${doc} ${JEU_DIR}/${name}
    DEPENDS ${doc})
  list(APPEND DOCUMENT_OUTPUTS ${JEU_DIR}/${name})
endforeach()

add_custom_target(dossier_programme ALL DEPENDS ${QUESTION_OUTPUTS} ${SOUND_FILES} ${DOCUMENT_OUTPUTS})
