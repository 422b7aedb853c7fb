// Owns the models, which are created in this order and listen for the life of the client.
#pragma once

#include "client/Avatar/ModelIdConst.h"
#include "client/Common/Date.h"
#include "client/Common/LocaleMgr.h"
#include "client/Model/Activity/ActivityModel.h"
#include "client/Model/Activity/ActivityPool.h"
#include "client/Model/Bag/BagModel.h"
#include "client/Model/Chat/ChatConsts.h"
#include "client/Model/Chat/ChatModel.h"
#include "client/Model/Fashion/FashionModel.h"
#include "client/Model/Hero/HeroModel.h"
#include "client/Model/Hero/RoleModels.h"
#include "client/Model/Horse/HorseModel.h"
#include "client/Model/InitData.h"
#include "client/Model/Link/LinkUtils.h"
#include "client/Model/Player/PlayerModel.h"
#include "client/Model/Player/ServerTimer.h"
#include "client/Model/Player/SettingModel.h"
#include "client/Model/Sign/ResourceBackModel.h"
#include "client/Model/Sign/SignAndRetrieveModel.h"
#include "client/Model/Sweep/SweepModel.h"

namespace client {

// Members are constructed in the order of their declaration and destroyed in reverse, so moving a
// line changes which model subscribes first. PlayerModel passes each player data push on to
// HeroModel, so both have to exist when one arrives.
struct Models {
  Models() { LocaleMgr::setLinkBuilder(LinkUtils::expandToken); }

  // The clock below writes the server's time and zone into Date on every time stamp.
  Date date;
  PlayerModel player;
  HeroModel heroes;
  BagModel bag;
  RoleTeamModel roleTeam;
  RoleInfoModel roleInfo;
  ChatConsts chatChannels;
  ChatModel chat;
  FashionModel fashion;
  HorseModel horses;
  ModelIdConst modelIds;
  ServerTimer clock;
  // Timed events
  ActivityModel activities;
  ActivityPool activityPool;

  // Has no values until its InitData() has run.
  SettingModel serverSettings;
  // Sign-in and retrieval
  SignAndRetrieveModel signIn;
  // Offers nothing until its resourceBackRes has been filled.
  ResourceBackModel retrieval;

  SweepModel sweeps;

  InitData fill;
};

}  // namespace client
