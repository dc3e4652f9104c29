# Sound effects and music: the recipes in assets/sounds and the scores in
# assets/music become ${GAME_DIR}/sounds/*.wav and ${GAME_DIR}/music/*.ogg
# through the scripts in tools/audio (sox, abc2midi, fluidsynth, oggenc).

set(PV_SOUND_FONT /usr/share/sounds/sf2/FluidR3_GM.sf2)
foreach(prog sox abc2midi fluidsynth oggenc)
  find_program(PV_${prog}_PATH ${prog})
  if(NOT PV_${prog}_PATH)
    message(FATAL_ERROR "Building the sounds needs '${prog}' (Debian packages: sox, abcmidi, "
                        "fluidsynth, fluid-soundfont-gm, vorbis-tools).")
  endif()
endforeach()
if(NOT EXISTS ${PV_SOUND_FONT})
  message(FATAL_ERROR "Building the music needs the sound font ${PV_SOUND_FONT} "
                      "(Debian package fluid-soundfont-gm).")
endif()

set(audio_tools ${CMAKE_SOURCE_DIR}/tools/audio)
set(audio_work ${CMAKE_BINARY_DIR}/audio-work)
set(audio_scripts ${audio_tools}/audiolib.py ${audio_tools}/limiter.py ${audio_tools}/score.py)
file(MAKE_DIRECTORY ${GAME_DIR}/sounds ${GAME_DIR}/music)
set(audio_outputs)

# Effects: every sox recipe (.txt) or short score (.abc, the fanfare) of
# assets/sounds.
file(GLOB effect_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/sounds/*.txt ${CMAKE_SOURCE_DIR}/assets/sounds/*.abc)
foreach(recipe ${effect_sources})
  get_filename_component(name ${recipe} NAME_WE)
  set(out ${GAME_DIR}/sounds/${name}.wav)
  add_custom_command(OUTPUT ${out}
    COMMAND ${PYTHON} ${audio_tools}/make_effect.py ${recipe} ${out} --work ${audio_work}/${name}
    DEPENDS ${recipe} ${audio_tools}/make_effect.py ${audio_scripts}
    COMMENT "Making sound effect ${name}.wav"
    VERBATIM)
  list(APPEND audio_outputs ${out})
endforeach()

# Music: each score of assets/music rendered into one seamless loop.
file(GLOB music_scores CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/music/*.abc)
foreach(score ${music_scores})
  get_filename_component(name ${score} NAME_WE)
  set(out ${GAME_DIR}/music/${name}.ogg)
  add_custom_command(OUTPUT ${out}
    COMMAND ${PYTHON} ${audio_tools}/make_music.py ${score} ${out} --work ${audio_work}/${name}
    DEPENDS ${score} ${audio_tools}/make_music.py ${audio_scripts}
    COMMENT "Rendering music ${name}.ogg"
    VERBATIM)
  list(APPEND audio_outputs ${out})
endforeach()

add_custom_target(game_sounds DEPENDS ${audio_outputs})
set_property(GLOBAL APPEND PROPERTY GAME_DATA_TARGETS game_sounds)
