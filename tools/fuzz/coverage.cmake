# Only the readers of untrusted input report their branches: more would drown them in the game's own.
set(readers
    data/*.cpp server/*.cpp server/*/*.cpp match/records/*.cpp match/test_match/*.cpp match/session_manager.cpp
    modes/challenges/*.cpp modes/daily/*.cpp modes/super_sixes/*.cpp modes/tournament/*.cpp
    framework/downloads/*.cpp framework/startup/*.cpp frontend/branding/*.cpp frontend/dominator/dominator_category.cpp
    services/ads/*.cpp services/ombrel_push.cpp engine/core/json.cpp engine/core/text.cpp engine/storage/bundle.cpp
    engine/audio/sound.cpp engine/render/texture.cpp engine/render/bitmap.cpp engine/net/*.cpp
    multiplayer/rules/*.cpp multiplayer/match_maker.cpp multiplayer/picture_text.cpp multiplayer/multiplayer_request.cpp
    multiplayer/multiplayer_manager.cpp contests/*.cpp minigames/trivia_*_reader.cpp minigames/drag_race_rules.cpp
    minigames/drag_race_strip.cpp)
list(TRANSFORM readers PREPEND ${PROJECT_SOURCE_DIR}/src/)
file(GLOB readers CONFIGURE_DEPENDS ${readers})
set_property(SOURCE ${readers} DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY COMPILE_OPTIONS
             -fsanitize-coverage=trace-pc)
# Every program with a reader in it needs the function that they report to.
target_sources(taviq_engine PRIVATE fuzz/coverage.cpp)
set_property(SOURCE fuzz/coverage.cpp DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY INCLUDE_DIRECTORIES ${CMAKE_CURRENT_SOURCE_DIR})
