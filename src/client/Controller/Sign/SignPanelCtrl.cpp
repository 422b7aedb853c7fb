/*
 * Runs either the daily sign-in or the retrieval list, and fills each from the server's answers.
 * In sign-in mode the calendar answer goes into SignAndRetrieveModel, from which the day cards are
 * built; a successful claim marks today's card and shows the reward. In retrieval mode the info
 * answer goes into ResourceBackModel and from there into the rows. A retrieval is checked against
 * the player's wealth, noted in retrieving_ and sent; its answer shows the rewards and asks for
 * the list again.
 */
#include "client/Controller/Sign/SignPanelCtrl.h"

#include "client/Common/LocaleConsts.h"
#include "client/Common/LocaleMgr.h"
#include "client/Common/Saturating.h"
#include "client/Common/Texts/Shared.h"
#include "client/Common/Texts/Sign.h"
#include "client/Controller/Popup/WealthIcon.h"
#include "client/Logic/Alert.h"
#include "client/Logic/Network.h"
#include "client/Model/Player/PlayerModel.h"
#include "client/Model/Sign/SignAndRetrieveModel.h"
#include "client/Model/Wealth/WealthUtil.h"
#include "wire/EC.h"

namespace client {
namespace {

// Sent in place of an offer's id to retrieve everything; ShowRetrieved reads it the same way and
// then matches every offer.
constexpr int kEveryFeature = 0;

struct Currency {
  int wealthKind;
  int notEnoughText;
  std::string_view chineseName;  // the language tables have no texts for retrieving all
};

// Every payment other than Gold is treated as diamonds, so a new kind of payment needs its own
// case here.
Currency currencyOf(RetrievalPayment payment) {
  if (payment == RetrievalPayment::Gold) return {WealthConsts::GOLD, EC::GOLD_NOT_ENOUGH, "金币"};
  return {WealthConsts::DIAMOND, EC::DIAMOND_NOT_ENOUGH, "钻石"};
}

// Bound diamonds do not count here.
bool canPay(int64_t price, RetrievalPayment payment) {
  // Holding exactly the price is enough: 100 gold pays for an offer of 100.
  return PlayerModel::get().GetWealthValue(currencyOf(payment).wealthKind) >= price;
}

void showReward(const host::Sprite& icon, const host::Label& count, const WealthVo& reward) {
  ShowWealthIconWithTip(icon, reward);
  count.setText(concat(reward.showCount()));
}

// The old children go at once, so that a rebuilt grid does not hold old and new rows together.
void destroyChildren(const host::Object& parent) {
  for (const host::Object& child : parent.children()) child.destroyImmediate();
}

}  // namespace

void SignPanelCtrl::Init() {
  const std::string signIn = LocaleMgr::getStr(Text::SignInTitle);
  const std::string retrieval = LocaleMgr::getStr(Text::RetrievalTitle);
  Label_PanelTitle.setText(isSignIn_ ? signIn : retrieval);
  Label_Sign.setText(signIn);
  Label_Sign_Select.setText(signIn);
  Label_Retrieve.setText(retrieval);
  Label_Retrieve_Select.setText(retrieval);
  // The opener alone picks the mode.
  Toggle_Sign.setActive(false);
  Toggle_Retrieve.setActive(false);
  Label_BtnGold.setText(LocaleMgr::getStr(Text::RetrieveAllWithGold));
  Label_BtnDiamond.setText(LocaleMgr::getStr(Text::RetrieveAllWithDiamonds));
  Label_tip.setText(LocaleMgr::getStr(Text::NothingToRetrieve));
  Label_OK.setText(LocaleMgr::getStr(Text::Confirm));

  OnTap(GetSelfGameObj(), &Self::DoClose);
  OnTap(Button_Close, &Self::DoClose);
  OnTap(Button_OK, &Self::DoClose);
  OnTap(Button_Gold, &Self::OnAllGoldBtn);
  OnTap(Button_Diamond, &Self::OnALLDiamondBtn);
  // Only the answers to this opening's own requests: a doubled one, or one to an earlier opening's
  // request, shows nothing. Each tap of the claim waits for its own answer.
  OnAnswer(CMD::GET_SIGN_IN_INFO, &Self::onGetSignInReq);
  OnAnswer(CMD::SIGN_IN, &Self::onSignInReq);
  OnAnswer(CMD::RETRIVAL_INFO, &Self::ResourceBackInfo);
  OnAnswer(CMD::RETRIVAL_REWARD, &Self::OnRewardRet);
}

void SignPanelCtrl::OnShow() { onChangeTab(); }

// Runs once: the mode never changes while the screen is open.
void SignPanelCtrl::onChangeTab() {
  ScrollView_Sign.setActive(isSignIn_);
  Widget_Retrieve.setActive(!isSignIn_);
  if (isSignIn_) return Network::Send(CMD::GET_SIGN_IN_INFO, *this);
  // Nothing of the list shows until the server has answered.
  Sprite_None.setActive(false);
  Button_Gold.setActive(false);
  Button_Diamond.setActive(false);
  ScrollView_Retrieve.setActive(false);
  Network::Send(CMD::RETRIVAL_INFO, *this);
}

// The listeners end with the screen.
void SignPanelCtrl::DoClose() { Close(); }

void SignPanelCtrl::onGetSignInReq(const proto::GetSignInInfoRes& info) {
  // The model must be filled first, because createSignList reads the rewards and the signed state
  // from it and not from the answer.
  SignAndRetrieveModel::get().init(info);
  createSignList();
}

// Rebuilds the grid from the model. Today's and tomorrow's rewards are each optional, so the grid
// may end up with two cards, one or none.
void SignPanelCtrl::createSignList() {
  const SignAndRetrieveModel& calendar = SignAndRetrieveModel::get();
  destroyChildren(Grid_Sgin);
  if (calendar.todayReward) {
    todayCard_ = AddDayCard(*calendar.todayReward, LocaleMgr::getVersionLang("today", "今天"));
    todayCard_.Label_btn.setText(LocaleMgr::getStr(Text::SignInClaim));
    OnTap(todayCard_.Button_Show, &Self::signHandle);
    // The player may have signed in before this opening; the card then starts without its claim
    // button.
    if (calendar.signInState) ShowSigned();
  }
  if (calendar.tomorrowReward) {
    const Item_Sign card =
        AddDayCard(*calendar.tomorrowReward, LocaleMgr::getVersionLang("tommorrow", "明天"));
    // Tomorrow's reward can be seen but not claimed, so its card gets neither a button nor a tap
    // handler.
    card.Button_Show.setActive(false);
  }
  ScrollView_Sign.resetPosition();
}

SignPanel::Item_Sign SignPanelCtrl::AddDayCard(const StcSigninRewardVo& day,
                                               const std::string& caption) const {
  const auto card = CreateItem<Item_Sign>();
  card.Label_on.setText(caption);
  showReward(card.Sprite_icon, card.Label_snum, WealthUtil::parseCostStr(day.reward.text()));
  // A limit of 0 means that the day has no VIP bonus to advertise.
  card.Sprite_vip.setActive(day.viplimit != 0);
  card.Label_vip.setText(concat("V", day.viplimit, LocaleMgr::getStr(Text::VipDoubles)));
  return card;
}

void SignPanelCtrl::ShowSigned() const {
  todayCard_.Label_Signed.setText(LocaleMgr::getStr(Text::SignedIn));
  todayCard_.Button_Show.setActive(false);
}

void SignPanelCtrl::signHandle() { Network::Send(CMD::SIGN_IN, *this); }

// Only the answer to a tap of this opening comes here, once; `success: false` shows nothing.
void SignPanelCtrl::onSignInReq(const proto::SignInRes& result) {
  // Without a card for today there is nothing to mark. createSignList makes that card only where
  // todayReward is set, which is the value read below.
  if (!result.success() || !todayCard_.m_OPLogicBase) return;
  SignAndRetrieveModel& calendar = SignAndRetrieveModel::get();
  calendar.signInState = true;
  ShowSigned();

  const StcSigninRewardVo& today = *calendar.todayReward;
  WealthVo reward = WealthUtil::parseCostStr(today.reward.text());
  // Repeats the VIP bonus locally for the display: with a limit of 2 and a multiplier of 2, a VIP
  // 3 player sees 100 as 200 and a VIP 1 player sees 100. The saturating product stays at the
  // limit of its type instead of overflowing.
  if (PlayerModel::get().vipNum >= today.viplimit)
    reward.count = saturating::multiply(reward.count, today.vipmulti);
  Alert::showGetItemsDisplayPanel({reward});
}

void SignPanelCtrl::ResourceBackInfo(const proto::RetrivalInfoRes& info) {
  ResourceBackModel::get().resourceBackRes = info;
  UpdataResourceBackView();
}

void SignPanelCtrl::UpdataResourceBackView() {
  // This copy stays as drawn until the next info answer, so ShowRetrieved can still look up what
  // an answered request was for.
  rewardAllArr_ = ResourceBackModel::get().getRewardArr();
  destroyChildren(Grid_Retrieve);
  int position = 0;
  // The increment comes before the call, so the rows are numbered from 1.
  for (const Retrieval& offer : rewardAllArr_) AddRetrievalRow(offer, ++position);

  const bool hasOffers = !rewardAllArr_.empty();
  Sprite_None.setActive(!hasOffers);
  Button_Gold.setActive(hasOffers);
  Button_Diamond.setActive(hasOffers);
  ScrollView_Retrieve.setActive(hasOffers);
  ScrollView_Retrieve.resetPosition();
}

// An offer has two numbers: mySignKey selects the row's name and icon, while mySignId is what the
// request carries.
void SignPanelCtrl::AddRetrievalRow(const Retrieval& offer, int position) {
  const auto row = CreateItem<Item_Retrieve>();
  row.m_OPLogicBase.setName(concat(Item_Retrieve::kName, position));
  row.Label_Name.setText(LocaleMgr::getStr(LocaleConsts::CARDINAL_MODULE_NAME + offer.mySignKey));
  row.Sprite_icon.setSpriteName(concat(offer.mySignKey));
  row.Label_CostGold.setText(concat(offer.price(RetrievalPayment::Gold)));
  row.Label_CostDiamond.setText(concat(offer.price(RetrievalPayment::Diamonds)));
  // The handlers keep their own copy of the offer, because rewardAllArr_ is replaced whenever the
  // list is answered again.
  OnTap(row.Button_ItemGold, [this, offer] { OnGoldBtn(offer); });
  OnTap(row.Button_ItemDiamond, [this, offer] { OnDiamondBtn(offer); });

  // The row has room for two rewards and previews those for paying with gold, although the rewards
  // are looked up by payment and the row also offers diamonds.
  const std::vector<WealthVo> preview = offer.rewardsFor(RetrievalPayment::Gold);
  row.Widget_reward2.setActive(preview.size() > 1);
  if (!preview.empty()) showReward(row.Sprite_reward1, row.Label_num1, preview[0]);
  if (preview.size() > 1) showReward(row.Sprite_reward2, row.Label_num2, preview[1]);
}

void SignPanelCtrl::OnGoldBtn(const Retrieval& offer) { RetrieveOne(offer, RetrievalPayment::Gold); }
void SignPanelCtrl::OnDiamondBtn(const Retrieval& offer) { RetrieveOne(offer, RetrievalPayment::Diamonds); }

// Too little wealth stops here with a floating text, and no request is noted or sent.
void SignPanelCtrl::RetrieveOne(const Retrieval& offer, RetrievalPayment payment) {
  if (!canPay(offer.price(payment), payment))
    return Alert::Float(LocaleMgr::getStr(currencyOf(payment).notEnoughText));
  ResourceSend(offer.mySignId, payment);
}

void SignPanelCtrl::OnAllGoldBtn() { OfferToRetrieveAll(RetrievalPayment::Gold, GetAllGoldPrice()); }
void SignPanelCtrl::OnALLDiamondBtn() { OfferToRetrieveAll(RetrievalPayment::Diamonds, GetAllDiamPrice()); }

void SignPanelCtrl::OfferToRetrieveAll(RetrievalPayment payment, int64_t price) {
  // The price in the question is the one at the time of the tap. OK leads to the matching GoNext
  // method, and closing the alert sends nothing.
  const auto goNext = payment == RetrievalPayment::Gold ? &Self::AllGoldGoNext : &Self::AllDiamGoNext;
  // "Spend … to retrieve everything?"
  Alert::Show(concat("是否花费", price, currencyOf(payment).chineseName, "一键挽回？"), Bind(goNext),
              /*hasClose=*/true);
}

// The price is asked again, since the player's wealth or the offers may have changed meanwhile.
void SignPanelCtrl::AllGoldGoNext() { RetrieveAll(RetrievalPayment::Gold, GetAllGoldPrice()); }
void SignPanelCtrl::AllDiamGoNext() { RetrieveAll(RetrievalPayment::Diamonds, GetAllDiamPrice()); }

// Wealth is tested only after the player has confirmed, so the question also appears to a player
// who cannot pay.
void SignPanelCtrl::RetrieveAll(RetrievalPayment payment, int64_t price) {
  if (!canPay(price, payment))
    return Alert::Float(concat(currencyOf(payment).chineseName, "不足！"));  // "Not enough …!"
  ResourceSend(kEveryFeature, payment);
}

int64_t SignPanelCtrl::GetAllGoldPrice() {
  return ResourceBackModel::get().priceOfAll(RetrievalPayment::Gold);
}
int64_t SignPanelCtrl::GetAllDiamPrice() {
  return ResourceBackModel::get().priceOfAll(RetrievalPayment::Diamonds);
}

void SignPanelCtrl::ResourceSend(int64_t id, RetrievalPayment kind) {
  // Noted with each request sent, so that the answer, from which OnRewardRet takes no data, can be
  // matched to what was asked.
  retrieving_.add({id, kind});
  proto::RetrivalRewardReq request;
  request.set_id(static_cast<int32_t>(id));
  request.set_kind(static_cast<int32_t>(kind));
  Network::Send(CMD::RETRIVAL_REWARD, request, *this);
}

// Pairs the answer with the oldest open request. The rewards are shown before the list is asked
// for again, since the new list replaces the offers they are looked up in.
void SignPanelCtrl::OnRewardRet() {
  if (const auto request = retrieving_.takeOldest()) ShowRetrieved(*request);
  Network::Send(CMD::RETRIVAL_INFO, *this);
}

// Collects the rewards from the drawn offers by the payment that was used. With offers 3 and 5 on
// the list, a request for 5 shows the rewards of 5 alone, and a request for 0 joins both into one
// panel.
void SignPanelCtrl::ShowRetrieved(const RetrievalRequest& request) const {
  std::vector<WealthVo> received;
  for (const Retrieval& offer : rewardAllArr_) {
    if (request.id == kEveryFeature || request.id == offer.mySignId)
      std::ranges::move(offer.rewardsFor(request.kind), std::back_inserter(received));
  }
  // An id that matches no drawn offer, or offers without rewards, open no empty panel.
  if (!received.empty()) Alert::showGetItemsDisplayPanel(received);
}

}  // namespace client
