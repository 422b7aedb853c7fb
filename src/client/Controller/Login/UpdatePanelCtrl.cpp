/*
 * Fills the welcome popup with the running edition's title and text, and closes it on the button.
 */
#include "client/Controller/Login/UpdatePanelCtrl.h"

#include "client/Common/LocaleMgr.h"

namespace client {
namespace {

// The square-bracket codes are label markup: [ffd76a] starts a colour that [-] ends, and [b] and
// [/b] bound the bold part. Each needs its closing code, or the style would run on into the text
// below.
constexpr std::string_view kWelcome =
    "[ffd76a][b]Greetings, adventurer![/b][-]\n"
    "\n"
    "I am the mobile companion of Solmere II. Wherever your road takes you, and however far from your "
    "desk, I will be at hand to help you:\n"
    "\n"
    "1. Claim your daily in-game benefits with a tap.\n"
    "2. Take the good mines in the Resource War.\n"
    "3. Learn about the game's latest events.\n"
    "4. Chat with friends in the world channel.\n"
    "5. Receive helpful reminders in good time.\n"
    "\n"
    "I am still learning new tricks, and more features will follow before long.\n"
    "\n"
    "For the full adventure, with all its battles and stories, log in to the web game.";

// Lists the same five points in the same order as kWelcome, so a change to one belongs in the
// other.
constexpr std::string_view kWelcomeCN =
    "[ffd76a][b]亲爱的冒险者，你好！[/b][-]\n"
    "\n"
    "我是《索尔米尔 II》的手机助手。无论你身在何处，我都会陪伴在你左右，随时为你效劳：\n"
    "1. 领取游戏中的每日福利，一天也不错过。\n"
    "2. 在资源争夺战中抢占优质矿点。\n"
    "3. 第一时间了解游戏的最新活动。\n"
    "4. 在世界频道与伙伴们畅快聊天。\n"
    "5. 接收贴心的游戏提醒。\n"
    "\n"
    "我还在不断学习新的本领，更多功能即将推出，敬请期待。\n"
    "\n"
    "想体验完整的冒险，请登录网页版游戏。";

// The game's name as each edition's logo writes it.
constexpr std::string_view kGameName = "Solmere II";
constexpr std::string_view kGameNameCN = "索尔米尔 II";

}  // namespace

void UpdatePanelCtrl::Init() { OnTap(Button_ok, &UpdatePanelCtrl::DoClose); }

void UpdatePanelCtrl::OnShow() {
  // The title and body are chosen from a pair of texts, while the button's caption comes from the
  // shared text table by its id.
  Label_PanelTitle.setText(LocaleMgr::getVersionLang(kGameName, kGameNameCN));
  Label_Content.setText(LocaleMgr::getVersionLang(kWelcome, kWelcomeCN));
  Label_btn.setText(LocaleMgr::getStr(Text::OK));
}

// Silent, unlike the alert.
void UpdatePanelCtrl::DoClose() { Close(); }

}  // namespace client
