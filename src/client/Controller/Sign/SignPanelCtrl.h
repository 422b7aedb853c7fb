// The daily sign-in or the retrieval of missed rewards, whichever feature the screen is opened with.
#pragma once

#include "client/Common/FeatureIds.h"
#include "client/Logic/PendingRequests.h"
#include "client/Model/Sign/ResourceBackModel.h"
#include "client/View/UI/SignPanel.h"

namespace client {

// One opening serves a single mode, fixed at construction; the members for the other mode then
// stay unused.
class SignPanelCtrl final : public SignPanel {
 public:
  // Any feature id other than SignIn opens the retrieval list.
  explicit SignPanelCtrl(int featureId) : isSignIn_(featureId == Feature::SignIn) {}

 private:
  using Self = SignPanelCtrl;

  // One retrieval as it was sent: id is an offer's mySignId, or 0 for all offers at once.
  struct RetrievalRequest {
    int64_t id;
    RetrievalPayment kind;
  };

  void Init() override;
  void OnShow() override;
  void onChangeTab();
  void DoClose();

  // Sign-in
  void onGetSignInReq(const proto::GetSignInInfoRes& info);
  void createSignList();
  Item_Sign AddDayCard(const StcSigninRewardVo& day, const std::string& caption) const;
  void ShowSigned() const;
  void signHandle();
  void onSignInReq(const proto::SignInRes& result);

  // Retrieval
  void ResourceBackInfo(const proto::RetrivalInfoRes& info);
  void UpdataResourceBackView();
  void AddRetrievalRow(const Retrieval& offer, int position);
  void OnGoldBtn(const Retrieval& offer);
  void OnDiamondBtn(const Retrieval& offer);
  void RetrieveOne(const Retrieval& offer, RetrievalPayment payment);
  void OnAllGoldBtn();
  void OnALLDiamondBtn();
  void OfferToRetrieveAll(RetrievalPayment payment, int64_t price);
  void AllGoldGoNext();
  void AllDiamGoNext();
  void RetrieveAll(RetrievalPayment payment, int64_t price);
  static int64_t GetAllGoldPrice();
  static int64_t GetAllDiamPrice();
  void ResourceSend(int64_t id, RetrievalPayment kind);
  void OnRewardRet();
  void ShowRetrieved(const RetrievalRequest& request) const;

  const bool isSignIn_;
  // Unset until createSignList finds a reward for today, so its handle must be tested before an
  // answer uses it.
  Item_Sign todayCard_;
  // The offers as last drawn, from which the rewards of an answered request are shown.
  std::vector<Retrieval> rewardAllArr_;
  // Requests without an answer yet, taken oldest first.
  PendingRequests<RetrievalRequest> retrieving_{CMD::RETRIVAL_REWARD, *this};
};

}  // namespace client
