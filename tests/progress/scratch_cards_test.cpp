// The scratch-card screen: the deal, choosing a card, the payout counter and
// the continue prompt.
#include <algorithm>
#include <cmath>

#include "input/gamepad_manager.h"
#include "platform/render/mesh_renderer.h"
#include "progress/economy_test_support.h"
#include "progress/mover_cs.h"
#include "progress/reward_window.h"
#include "progress/scratch_cards.h"

namespace zuvo::test {
namespace {

// Plays the reward screen from the deal to the way out: a dealer gives the cards their prizes, a
// click on one card pays its value and uncovers the others, and the reward window then takes a
// confirm press only after two seconds. The fixture wires cards, dealer and window by hand and
// runs one frame, so the values are already dealt when makeScreen returns and a test may overwrite
// them. The remaining tests check the number text, the choice of return scene, the payout counter
// and the card swing by themselves.
TEST(ScratchCardValues, ThousandsAreSetOffByABlank) {
  // The blank separates thousands from 1000 up to 999999; a value outside that range, such as 999,
  // 1000000 or -5000, gives a single blank instead of a number.
  const std::pair<int, const char*> cases[] = {{1000, "1 000"}, {3500, "3 500"},   {7500, "7 500"},
                                               {12500, "12 500"}, {50000, "50 000"}, {999999, "999 999"},
                                               {999, " "},       {1000000, " "},      {-5000, " "}};
  for (const auto& [value, text] : cases) EXPECT_EQ(scratchCardValueText(value), text) << value;
}

class ScratchCards : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    useInput();
    useBareScenes({"splash", "title", "selectStage", "chooseReward", "mall"});
    makeEconomy();
    keep("GamepadManager")->addComponent<GamepadManager>();
    enterScene("chooseReward");
  }
  TextMesh* text(const std::string& name) { return engine.createObject(name)->addComponent<TextMesh>(); }
  // Five cards as the reward scene holds them, dealt by an Arpoja.
  void makeScreen(int cardCount = 5) {
    GameObject* prompt = engine.createObject("Tap to continue");
    GameObject* windowObject = engine.createObject("RewardWindow");
    window = windowObject->addComponent<RewardWindow>();
    window->myGraphic = ObjectRef(prompt);
    TextMesh* subtitle = text("Subtitle");
    for (int k = 0; k < cardCount; ++k) {
      GameObject* c = engine.createObject("Card " + std::to_string(k));
      c->addComponent<MeshRenderer>();
      c->addComponent<MoverCS>()->ySiirtyma = 0.2f;
      GamblingCard* card = c->addComponent<GamblingCard>();
      card->myText = Ref<TextMesh>(text("Value " + std::to_string(k)));
      card->backText = Ref<TextMesh>(text("Back " + std::to_string(k)));
      GameObject* cover = engine.createObject("Cover " + std::to_string(k));
      card->backside = Ref<Renderer>(cover->addComponent<MeshRenderer>());
      card->subtitle = Ref<TextMesh>(subtitle);
      card->rewardWindow = Ref<RewardWindow>(window);
      card->chosenMat = {1, 0.8f, 0.2f, 1};
      card->frontMat = {0.5f, 0.5f, 0.5f, 1};
      cards.push_back(card);
    }
    // Each card gets a list of the others but not of itself, four entries for five cards. The
    // chosen card is treated differently from the rest, so it must not appear in its own list.
    for (GamblingCard* card : cards)
      for (GamblingCard* other : cards)
        if (other != card) card->otherCards.emplace_back(&other->gameObject());
    dealer = engine.createObject("Arpoja")->addComponent<Arpoja>();
    for (GamblingCard* card : cards) dealer->cards.emplace_back(&card->gameObject());
    // The first deal has happened by the end of this frame; no test has to call Deal() to get
    // values.
    frame();
  }
  void pressConfirm() { pressKey(Key::Space); }

  std::vector<GamblingCard*> cards;
  Arpoja* dealer = nullptr;
  RewardWindow* window = nullptr;
};

TEST_F(ScratchCards, EachDealGivesTheFivePrizesOnceInSomeOrder) {
  makeScreen();
  std::vector<std::vector<int>> orders;
  for (int deal = 0; deal < 12; ++deal) {
    // Pass 0 looks at the deal made while the screen was built, so twelve passes need just eleven
    // calls.
    if (deal > 0) dealer->Deal();
    std::vector<int> values;
    for (GamblingCard* card : cards) values.push_back(card->myValue);
    orders.push_back(values);
    // The dealt order was saved above before this sort; sorting first would make all the saved
    // orders equal.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int>{1000, 3500, 7500, 12500, 50000}));
  }
  // std::unique drops only neighbouring duplicates, so the orders have to be sorted first. Five
  // prizes have 120 orders, and at least 7 different ones must turn up in 12 deals; a fixed order
  // would give 1. The bound leaves room for repeats.
  std::sort(orders.begin(), orders.end());
  EXPECT_GT(std::unique(orders.begin(), orders.end()) - orders.begin(), 6) << "the order changes between deals";
}

TEST_F(ScratchCards, ASixthCardGetsTheLastValueAgain) {
  makeScreen(6);
  // There are five prizes, so index 5 has none of its own and repeats the value at index 4.
  EXPECT_EQ(cards[5]->myValue, cards[4]->myValue);
}

TEST_F(ScratchCards, TheChosenCardPaysOnceAndRevealsTheOthers) {
  makeScreen();
  settings().setInt("totalMoney", 100);
  GamblingCard* chosen = cards[2];
  // Replaces the dealt value so that the payout is known: 100 in the bank plus 1000 makes 1100.
  chosen->SetValue(1000);
  for (GamblingCard* card : cards) EXPECT_TRUE(card->backside->enabled());
  chosen->gameObject().sendMessage("Click");
  EXPECT_EQ(bank(), 1100);
  EXPECT_EQ(chosen->myText->text, "1 000");
  EXPECT_EQ(chosen->subtitle->text, "YOU WON: 1 000!");
  EXPECT_FLOAT_EQ(chosen->transform().localScale().x, 1.5f);
  EXPECT_EQ(chosen->rendi->material().color, (Color{1, 0.8f, 0.2f, 1}));
  for (GamblingCard* card : cards) {
    EXPECT_TRUE(card->clicked);
    EXPECT_FALSE(card->backside->enabled()) << "every card shows its value";
    EXPECT_EQ(card->myText->text, scratchCardValueText(card->myValue));
    // The chosen card keeps its own colour, checked above, so the front colour and the stopped
    // mover are expected just on the others.
    if (card == chosen) continue;
    EXPECT_FALSE(card->getComponent<MoverCS>()->enabled());
    EXPECT_EQ(card->rendi->material().color, (Color{0.5f, 0.5f, 0.5f, 1}));
  }
  // This loop clicks the chosen card and the four revealed ones. The reveal has set clicked on all
  // five, which is why the bank stays at 1100.
  for (GamblingCard* card : cards) card->gameObject().sendMessage("Click");
  EXPECT_EQ(bank(), 1100) << "a second touch on any card pays nothing";
  EXPECT_TRUE(std::isfinite(window->readyAt));
}

TEST_F(ScratchCards, TheWinIsAnnouncedInTheStoredLanguage) {
  // Stored before the cards are built, so the setting is in place whenever a card reads it.
  settings().setInt("Language", 6);
  makeScreen();
  cards[0]->SetValue(50000);
  cards[0]->Click();
  EXPECT_EQ(cards[0]->subtitle->text, "VOITIT: 50 000!");
}

TEST_F(ScratchCards, ThePromptWaitsTwoSecondsThenReturnsWhereTheRewardCameFrom) {
  settings().setString("FromLevel", "title");
  makeScreen();
  GameObject* prompt = window->myGraphic.get();
  EXPECT_FALSE(prompt->activeSelf());
  // With no card chosen yet, a confirm press must not leave the scene, or the player would lose
  // the reward.
  pressConfirm();
  EXPECT_EQ(engine.scenes().activeName(), "chooseReward") << "no prize yet";
  cards[1]->Click();
  // The prompt object becomes active in the click itself, with no frame in between, although
  // presses are not accepted yet.
  EXPECT_TRUE(prompt->activeSelf());
  seconds(1.5f);
  pressConfirm();
  EXPECT_EQ(engine.scenes().activeName(), "chooseReward") << "a press before 2 s is ignored";
  // Together with the 1.5 s above this reaches the 2 s limit, so the next press counts and leads
  // to the scene stored in FromLevel.
  seconds(0.5f);
  pressConfirm();
  EXPECT_EQ(engine.scenes().activeName(), "title");
}

TEST(RewardReturn, AStoredSceneThatIsMissingFallsBackToTheStageScreen) {
  // rewardReturnScene gets no engine as an argument, yet its answer follows this engine's scene
  // registry, so the engine has to exist before the calls.
  Engine engine;
  engine.scenes().setRegistry({"title", "selectStage"});
  EXPECT_EQ(rewardReturnScene(""), "selectStage");
  EXPECT_EQ(rewardReturnScene("x"), "selectStage");
  EXPECT_EQ(rewardReturnScene("title"), "title");
  EXPECT_EQ(rewardReturnScene("nowhere"), "selectStage");
  // With selectStage gone from the registry as well, the fallback moves on to title.
  engine.scenes().setRegistry({"title"});
  EXPECT_EQ(rewardReturnScene(""), "title");
}

TEST_F(ScratchCards, ThePayoutCounterClimbsToTheAmountPaid) {
  GameObject* counter = engine.createObject("gain_money_complete_ad");
  counter->addComponent<TextMesh>();
  GainAdCredits* gain = counter->addComponent<GainAdCredits>();
  gain->amount = 0;
  frame();
  EXPECT_EQ(textOf(*gain), " ");
  store->GainMoney(3000);
  frame();
  // The counter climbs by 120 a frame, so 3000 takes 3000 / 120 = 25 frames. The 31 frames run in
  // total leave a few spare, in which no further sound may play.
  EXPECT_EQ(gain->animatedNumbers, 120);
  frame(30);
  EXPECT_EQ(textOf(*gain), "+3000");
  EXPECT_TRUE(gain->lisatty);
  EXPECT_EQ(sounds->count("Money"), 26) << "25 counting frames and one at the end";
  // 10 is less than one step of 120, so the counter must stop at the amount instead of
  // overshooting it.
  store->GainMoney(10);
  frame(20);
  EXPECT_EQ(textOf(*gain), "+10") << "amounts below the speed still finish";
}

// The second argument acts as a frequency: 0.1 gives a period of 10 s. The weight is 1 at 0 s,
// half at 2.5 s, 0 at 5 s and 1 again at 10 s, where 1 stands for the full displacement and 0 for
// the start position.
TEST(MoverWeight, SwingsFromTheDisplacementToTheStartAndBack) {
  EXPECT_FLOAT_EQ(moverWeight(0, 0.1f), 1);
  EXPECT_NEAR(moverWeight(5, 0.1f), 0, 1e-6);
  EXPECT_NEAR(moverWeight(2.5f, 0.1f), 0.5f, 1e-6);
  EXPECT_NEAR(moverWeight(10, 0.1f), 1, 1e-6);
}

}  // namespace
}  // namespace zuvo::test
