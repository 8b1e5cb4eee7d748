# Runs the client with --play beside the scripted game server
# (app/gamepeer/world_peer.txt), as tools/run.sh does. content/play/world.play
# on a fresh data folder presses the login road (the consent, the notice, the
# tick, Enter, the role creation), enters the main city, walks the main
# role to its point (the server hears request 141), saves and quits with
# exit code 0, one log line per step; a second run on the same folder leaves
# out what a returning player is not shown; content/play/hud.play then sees
# the main town HUD shown and one cart request (314), content/play/roster.play
# opens the roster from the HUD's hero button (the four heroes, the
# formation's two first, each one's name and HP), and content/play/shop.play buys
# three of the first goods row from the shop (request 319, answered by 2338)
# and content/play/market.play one offered item from the market (57, 1088),
# content/play/recharge.play a silver product for real money (13, 6, 1091).
# A failing expect exits 3 with
# the line, the step and the shown text; a time-out exits 3 naming the step
# and the nearest existing path; a walk off the town's ground exits 3 at
# once; a run that --timeout ends logs the time-out and the state reached;
# a script that cannot be read exits 2 before the client starts, with the
# line and what is wrong.
#   cmake -DTERVALO=... -DCONTENT=... -DDIR=... -DPYTHON=... -DWITH_PEER=... -DGAMEPEER=...
#         -DPEER_SCRIPT=... -DCHAR_TRANSFER=... [-DPART=...] -P play_run.cmake
#
# PART runs one share of it, so that ctest runs the shares side by side:
# "road" (world.play new and returning, then hud.play), "screens" (roster.play
# and shop.play), "buys" (market.play and recharge.play) and "failures" (the
# failed expect, the time-out and the bad scripts), each of the last three
# after its own world.play on a fresh folder, "first" (shop.play alone on
# a fresh folder: a new player's first purchase) and "careless" (the buy
# button pressed twice at once, tests/fixtures/careless_shop.play in
# CARELESS_SHOP). Without PART all of them run.

include(${CMAKE_CURRENT_LIST_DIR}/log_checks.cmake)

set(DATA "${DIR}/data")
set(PEER "${DIR}/peer")

# The client with these --play scripts: its exit code, log and the server's
# frame log.
function(run_play out_code out_log out_peer)
  set(plays "")
  foreach(script ${ARGN})
    list(APPEND plays --play "${script}")
  endforeach()
  run_beside_world_peer(code log peer /dev/null --timeout 120 ${plays})
  set(${out_code} "${code}" PARENT_SCOPE)
  set(${out_log} "${log}" PARENT_SCOPE)
  set(${out_peer} "${peer}" PARENT_SCOPE)
endfunction()

function(expect_code what want got log)
  if(NOT got EQUAL want)
    message(FATAL_ERROR "${what}: exit code ${got}, not ${want}:\n${log}")
  endif()
endfunction()

cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
if(NOT DEFINED PART)
  set(PART road screens buys failures)
endif()

fresh_peer_folder()

if("road" IN_LIST PART)
# The example's steps, each logged once as "play: LINE ..." in its order.
set(world "${CONTENT}/play/world.play")
file(STRINGS "${world}" lines)
set(steps "")
set(number 0)
foreach(line IN LISTS lines)
  math(EXPR number "${number} + 1")
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  string(REGEX REPLACE "([][()+*.?^$|\\\\])" "\\\\\\1" line "${line}")
  list(APPEND steps "play: ${number} ${line}\n")
endforeach()

run_play(code log peer "${world}")
expect_code("world.play" 0 "${code}" "${log}")
expect_in_order("world.play's steps" ONCE "${log}" ${steps})
expect_in_order("world.play's road" FIRST "${log}"
    "play: [0-9]+ maybe press Agreement/Panel_Gurard/Button_GuardAgree"
    "MainRole: EnterMainCity"
    "play: [0-9]+ the main role stands at \\(3.25, 3.25\\)"
    "SaveDataEnd"
    "play: quit"
    "tervalo: summary: state eGame,")
expect_in_order("world.play's requests" FIRST "${peer}"
    "\"dir\":\"in\",\"number\":3,"
    "\"dir\":\"in\",\"number\":88,"
    "\"dir\":\"in\",\"number\":47,"
    "\"dir\":\"in\",\"number\":141,")
if(log MATCHES "left out")
  message(FATAL_ERROR "a new player's road left a step out:\n${log}")
endif()

# A returning player: no consent, no notice, the tick kept, no creation. The
# server kept the role it created (created_role.json), and the character
# record is written again after it, as the run command does before each run.
write_char_record("${PEER}")
run_play(code log peer "${world}")
expect_code("world.play again" 0 "${code}" "${log}")
expect_in_order("world.play again" FIRST "${log}"
    "play: [0-9]+ left out: not done within 0.5 s. [^\n]*Agreement/Panel_Gurard/Button_GuardAgree is inactive"
    "play: [0-9]+ left out: [^\n]*Login/Sprite_Agree is active"
    "play: [0-9]+ left out: [^\n]*Create/Button is inactive"
    "play: [0-9]+ the main role stands at"
    "play: quit")
if(peer MATCHES "\"number\":88,")
  message(FATAL_ERROR "the returning player created a role:\n${peer}")
endif()

# The main town HUD after the login road (content/play/hud.play): its panel
# shows in the game state, and the server hears exactly one request for the
# player's own cart (314, refresh "1").
run_play(code log peer "${CONTENT}/play/hud.play")
expect_code("hud.play" 0 "${code}" "${log}")
expect_in_order("hud.play" FIRST "${log}"
    "play: [0-9]+ expect node GameMain/Panel_GameMain active"
    "play: [0-9]+ expect sent 314"
    "play: quit")
expect_match_count("hud.play's cart requests" "\"dir\":\"in\",\"number\":314," "${peer}" 1)
endif()

# The shares after the road start where it leaves the returning player: the
# role created by world.play on a fresh folder, the character record written
# again.
if(NOT "road" IN_LIST PART AND NOT PART STREQUAL "first")
  run_play(code log peer "${CONTENT}/play/world.play")
  expect_code("world.play before ${PART}" 0 "${code}" "${log}")
  write_char_record("${PEER}")
endif()

if("screens" IN_LIST PART)

# The roster from the main town HUD's hero button (content/play/roster.play):
# the formation's main hero first, then each of the four heroes' name and
# HP on the detail screen.
run_play(code log peer "${CONTENT}/play/roster.play")
expect_code("roster.play" 0 "${code}" "${log}")
expect_in_order("roster.play" FIRST "${log}"
    "play: [0-9]+ press GameMain/Button_Hero"
    "play: [0-9]+ expect node Hero active"
    "play: [0-9]+ expect node Hero/Grid_HeroInfo/77001/Sprite_BattleState active"
    "play: [0-9]+ expect text HeroDetail/Label_HP 300"
    "play: [0-9]+ expect text HeroDetail/Label_HP 200"
    "play: [0-9]+ expect text HeroDetail/Label_HP 220"
    "play: [0-9]+ expect text HeroDetail/Label_Name 墨云"
    "play: quit")

# A purchase in the shop opened from the HUD's shop button
# (content/play/shop.play): the server hears a count of 3 and its answer
# comes back.
run_play(code log peer "${CONTENT}/play/shop.play")
expect_code("shop.play" 0 "${code}" "${log}")
expect_in_order("shop.play" FIRST "${log}"
    "play: [0-9]+ press GameMain/Button_Shop"
    "play: [0-9]+ expect text Shop/Panel_Buy/Label_Count 3"
    "play: [0-9]+ wait reply 2338"
    "play: quit")
# The server answers only a count of 3 (world_peer.txt), so a rule matched.
if(NOT peer MATCHES "\"dir\":\"in\",\"number\":319,[^\n]*\"rule\"")
  message(FATAL_ERROR "shop.play: the server heard no purchase of three (319):\n${peer}")
endif()

endif()

if("buys" IN_LIST PART)
# The market (content/play/market.play), from the town's market building: the offer of the character record,
# the first item bought by its only id (57, answered only for 6001) and
# moved out of the offer.
run_play(code log peer "${CONTENT}/play/market.play")
expect_code("market.play" 0 "${code}" "${log}")
expect_in_order("market.play" FIRST "${log}"
    "play: [0-9]+ press GameMain/Panel_BuildBtn/build2001"
    "play: [0-9]+ wait reply 1088"
    "play: [0-9]+ expect node Market/ScrollView_MarketInfo/Grid_MarketInfo/MarketItemInfo_2 inactive"
    "play: quit")

# A real-money purchase (content/play/recharge.play): the order text with the
# order money reaches the server as request 13, the store's delivery sends
# the receipt check (6), the credit (1091) is announced in the result box,
# and the order's end (1010) forgets the kept receipt. The character record
# carries the role's advertising id ("idfa-0001") and the account name
# world.play logs in with (remembered in LoginConfig.ini): the order as
# logged names the product and the money, both ids masked, and neither
# appears anywhere in the log.
file(STRINGS "${DATA}/LoginConfig.ini" account_line REGEX "AccountName[ ]*=")
string(REGEX REPLACE "^.*AccountName[ ]*=" "" account "${account_line}")
string(STRIP "${account}" account)
if(account STREQUAL "")
  message(FATAL_ERROR "recharge.play: no account name is remembered in ${DATA}/LoginConfig.ini")
endif()
execute_process(COMMAND "${PYTHON}" "${CHAR_TRANSFER}" write "${PEER}" "${account}" RESULT_VARIABLE written)
if(NOT written EQUAL 0)
  message(FATAL_ERROR "char_transfer.py write with the account failed")
endif()
run_play(code log peer "${CONTENT}/play/recharge.play")
expect_code("recharge.play" 0 "${code}" "${log}")
expect_in_order("recharge.play" FIRST "${log}"
    "play: [0-9]+ press GameMain/Button_Rc"
    "request string APPId=\\*\\*\\*&UserID=\\*\\*\\*&UItemID=0&ItemName=[^&\n]+&Money=0\\.01&"
    "play: [0-9]+ message Purchase ProvideContent"
    "play: [0-9]+ wait reply 1091"
    "play: quit")
foreach(number 13 6)
  if(NOT peer MATCHES "\"dir\":\"in\",\"number\":${number},")
    message(FATAL_ERROR "recharge.play: the server heard no request ${number}:\n${peer}")
  endif()
endforeach()
foreach(secret "idfa-0001" "${account}")
  string(FIND "${log}" "${secret}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "recharge.play: the log holds \"${secret}\":\n${log}")
  endif()
endforeach()
# The order's end (1010) forgot the receipt the bridge kept.
file(READ "${DATA}/Check.ini" receipts)
if(receipts MATCHES "TransID1001")
  message(FATAL_ERROR "recharge.play: the credited receipt is still kept:\n${receipts}")
endif()

endif()

if("failures" IN_LIST PART)
name_error("play: failed at |play: the last [0-9]+ log lines:|play: \\| " "the share's steps fail on purpose")
name_error("play: [^ ]*bad\\.play:3: |play: [^ ]*missing\\.play: the play script cannot be read"
           "the share's scripts cannot be read, on purpose")
# A failed expect: the line, the step, the shown text and the last log lines.
file(WRITE "${DIR}/expect.play" "wait state login timeout=120\nwait screen Login\n# the server list's name\nexpect text Login/Label_LastServer Nobody\nquit\n")
run_play(code log peer "${DIR}/expect.play")
expect_code("a failed expect" 3 "${code}" "${log}")
expect_in_order("a failed expect" ONCE "${log}"
    "play: failed at expect.play line 4: expect text Login/Label_LastServer Nobody: it shows \"Loopback\""
    "play: the last 20 log lines:"
    "play: \\| play: 4 expect text")
if(log MATCHES "play: 5 quit")
  message(FATAL_ERROR "the run went on after a failed expect:\n${log}")
endif()

# A time-out: the step, and the nearest path that exists.
file(WRITE "${DIR}/timeout.play" "wait state login timeout=120\npress Login/Button_Nothing timeout=0.5\n")
run_play(code log peer "${DIR}/timeout.play")
expect_code("a time-out" 3 "${code}" "${log}")
string(FIND "${log}" "play: failed at timeout.play line 2: press Login/Button_Nothing timeout=0.5: not done within 0.5 s; no node at Login/Button_Nothing; the nearest is Game/ui_game_main/Main/Login, with " at)
if(at EQUAL -1)
  message(FATAL_ERROR "a time-out: no report of the step and the nearest path:\n${log}")
endif()

# A walk toward a point off the town's ground (its scene places the
# square's box, x and z -100 to 100) fails at once, naming the point and
# where the role stands; the run goes no further.
file(READ "${CONTENT}/play/world.play" road)
foreach(point "500 500" "100000 100000")
  string(REPLACE "move 3 3 timeout=30" "move ${point} timeout=30" off "${road}")
  file(WRITE "${DIR}/offground.play" "${off}")
  run_play(code log peer "${DIR}/offground.play")
  expect_code("move ${point}" 3 "${code}" "${log}")
  string(REPLACE " " ".00, " shown "${point}")
  expect_in_order("move ${point}" ONCE "${log}"
      "play: failed at offground.play line [0-9]+: move [^:]+ timeout=30: the main role cannot walk there: \\(${shown}.00\\) is off the scene's ground, x -100.00 to 100.00 and z -100.00 to 100.00; it stands at")
  if(log MATCHES "play: [0-9]+ save")
    message(FATAL_ERROR "move ${point}: the run went on after the refused walk:\n${log}")
  endif()
endforeach()

# A run that --timeout ends says so in one line, with the state it reached.
name_error("tervalo: the time-out of 1 s passed before the run's end" "the case ends on its time-out, which the client reports as a failed run")
run_beside_world_peer(code log peer /dev/null --timeout 1 --until-state game)
expect_code("--timeout 1" 1 "${code}" "${log}")
expect_in_order("--timeout 1" ONCE "${log}"
    "tervalo: the time-out of 1 s passed before the run's end; the game had reached state e[A-Za-z]+, UILoadStep -?[0-9]+"
    "tervalo: summary: state ")

# Scripts that cannot be read stop the client before it starts.
file(WRITE "${DIR}/bad.play" "# fine\nwait state login\nhold Login/Button_Enter soon\n")
foreach(case "bad.play:3: hold PATH SECONDS: SECONDS is no number: \"soon\"|${DIR}/bad.play"
             "missing.play: the play script cannot be read|${DIR}/missing.play")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 want)
  list(GET parts 1 script)
  run_play(code log peer "${script}")
  expect_code("${script}" 2 "${code}" "${log}")
  string(FIND "${log}" "${want}" at)
  if(at EQUAL -1 OR log MATCHES "tervalo: starting")
    message(FATAL_ERROR "${script}: no \"${want}\" before the start:\n${log}")
  endif()
endforeach()
endif()

if("first" IN_LIST PART)
# A new player's first purchase (content/play/shop.play on a fresh folder):
# the role is created in this run and pays for three of the first goods row
# from the purse it begins with; the server hears the purchase and answers.
fresh_peer_folder()
run_play(code log peer "${CONTENT}/play/shop.play")
expect_code("shop.play on a fresh folder" 0 "${code}" "${log}")
expect_in_order("shop.play on a fresh folder" FIRST "${log}"
    "play: [0-9]+ if node Create/Button active press Create/Button"
    "play: [0-9]+ press Shop/Panel_Buy/BuyItemInfo/Button_ShopBuy"
    "play: [0-9]+ wait reply 2338"
    "play: quit")
if(log MATCHES "ShopLogic: no purchase")
  message(FATAL_ERROR "shop.play on a fresh folder: a press was refused:\n${log}")
endif()
# The server answers only a count of 3 (world_peer.txt), so a rule matched.
expect_in_order("shop.play's requests on a fresh folder" FIRST "${peer}"
    "\"dir\":\"in\",\"number\":88,"
    "\"dir\":\"in\",\"number\":319,[^\n]*\"rule\"")
endif()
if("careless" IN_LIST PART)
# A careless player's purchase (tests/fixtures/careless_shop.play on a fresh
# folder): the buy button pressed twice at once sends one purchase, which
# the server answers once. The server answers a second late, so the second
# press always lands while the first purchase waits for its answer.
fresh_peer_folder()
file(READ "${PEER}/world_peer.txt" script)
string(REPLACE "on 319 when 2BT=3 copy" "on 319 when 2BT=3 delay 1 copy" late "${script}")
if(late STREQUAL script)
  message(FATAL_ERROR "world_peer.txt has no purchase rule for three")
endif()
file(WRITE "${PEER}/world_peer.txt" "${late}")
run_play(code log peer "${CARELESS_SHOP}")
expect_code("careless_shop.play" 0 "${code}" "${log}")
expect_in_order("careless_shop.play" FIRST "${log}"
    "play: [0-9]+ press Shop/Panel_Buy/BuyItemInfo/Button_ShopBuy"
    "play: [0-9]+ maybe press Shop/Panel_Buy/BuyItemInfo/Button_ShopBuy"
    "ShopLogic: no purchase of row 1: another request waits for its reply"
    "play: [0-9]+ wait reply 2338"
    "play: quit")
if(log MATCHES "left out")
  message(FATAL_ERROR "careless_shop.play: the second press was not made:\n${log}")
endif()
expect_match_count("careless_shop.play's purchases" "\"dir\":\"in\",\"number\":319," "${peer}" 1)
expect_match_count("careless_shop.play's answers" "\"dir\":\"out\",\"number\":2338," "${peer}" 1)
endif()
message(STATUS "tervalo --play runs world.play to its quit, shows the HUD with hud.play, and reports a failed expect, a time-out and a bad script")
