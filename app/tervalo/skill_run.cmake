# Runs the client with --play tests/fixtures/skill.play beside the scripted
# game server: world_peer.txt's login road continued by
# skill_world_peer.txt, on the character of tests/fixtures/char_transfer.py
# skills (a main hero knowing one outer art, in use, and the books of an
# outer and an inner art in the bag). The roster's main hero shows its
# skills on the hero detail screen; its learn button opens the learn-skill
# screen on the sabre book, whose "Button_Learn" sends request 28 with the
# hero and the skill; the server's 1028 adds the skill, which the page
# lists; "Button_UseSkill" sends 27 with it and the server's 1027 puts it
# into the second outer-art slot; "Button_LevelUp" sends 26 and the
# server's 1026 raises it a level. Then the inner arts' page learns the
# inner art's book and puts it into the inner-art slot.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DSKILL_PEER=... -DCHAR_TRANSFER=... -DPLAY=... -P skill_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")
play_on_record(skills "${SKILL_PEER}" skill_peer.txt log)
expect_in_order("skill.play" FIRST "${log}"
    "play: [0-9]+ press Hero/Grid_HeroInfo/77001/Sprite_HeroBg"
    "play: [0-9]+ press HeroDetail/Button_Skill"
    "play: [0-9]+ press HeroDetail/Button_AllSkill"
    "play: [0-9]+ expect text LearnSkill/Table_StudyInfo/Label_StudyInfo 1.需先学会【基础刀法】"
    "play: [0-9]+ press LearnSkill/Button_Learn"
    "play: [0-9]+ press HeroDetail/Button_UseSkill"
    "play: [0-9]+ press HeroDetail/Button_LevelUp"
    "play: [0-9]+ press HeroDetail/CurStudySkill2"
    "play: quit")

# The server heard the sabre art's learn, use and level-up, then the inner
# art's learn and use, and answered each.
file(READ "${PEER}/peer.jsonl" peer)
expect_in_order("the requests" FIRST "${peer}"
    "\"dir\":\"in\",\"number\":28,"
    "\"dir\":\"out\",\"number\":1028,"
    "\"dir\":\"in\",\"number\":27,"
    "\"dir\":\"out\",\"number\":1027,"
    "\"dir\":\"in\",\"number\":26,"
    "\"dir\":\"out\",\"number\":1026,")
string(REGEX MATCH "\"number\":1026,.*\"in\",\"number\":28,.*\"out\",\"number\":1028,.*\"in\",\"number\":27,.*\"out\",\"number\":1027,"
       inner "${peer}")
if(NOT inner)
  message(FATAL_ERROR "the inner art's learn and use do not follow the level-up:\n${peer}")
endif()
foreach(check "in|28|2" "out|1028|2" "in|27|2" "out|1027|2" "in|26|1" "out|1026|1")
  string(REPLACE "|" ";" parts "${check}")
  list(GET parts 0 dir)
  list(GET parts 1 number)
  list(GET parts 2 want)
  expect_match_count("the frames ${dir} ${number}" "\"dir\":\"${dir}\",\"number\":${number}," "${peer}" ${want})
endforeach()
# What they asked: the main hero and the learnt skill, put into use (not
# taken out of it) and levelled.
expect_kept_members(
    "learn_request.json|1HD|77001"
    "learn_request.json|2SD|102"
    "use_request.json|1HD|77001"
    "use_request.json|2SD|102"
    "use_request.json|3CL|0"
    "level_up_request.json|1HD|77001"
    "level_up_request.json|2SD|102"
    "learn_inner_request.json|1HD|77001"
    "learn_inner_request.json|2SD|104"
    "use_inner_request.json|2SD|104"
    "use_inner_request.json|3CL|0")
message(STATUS "tervalo --play skill.play: the hero learns the bag's books, puts the skills into use and levels one")
