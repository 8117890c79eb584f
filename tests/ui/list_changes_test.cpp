// What a list or combo box tells its view when its items change: appended items as appended, so
// that the view adds them and leaves alone what it shows; any other change as a replacement.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/sim/sim_platform.h"
#include "ui/application.h"
#include "ui/list_controls.h"

namespace ui {
namespace {

// The changes of items that one view heard, in order.
class ItemsView : public ComponentView {
 public:
  // The vector is held by reference, so it must outlive the view. Here it lives in the backend.
  explicit ItemsView(std::vector<Aspect>& heard) : heard_(heard) {}
  void Changed(Aspect aspect) override {
    // Every other aspect is ignored, so each recorded entry is one change to the items.
    if (aspect == Aspect::Items || aspect == Aspect::ItemsAdded) heard_.push_back(aspect);
  }

 private:
  std::vector<Aspect>& heard_;
};

class ItemsViewBackend : public sim::SimBackend {
 public:
  using SimBackend::MakeView;
  using SimBackend::SimBackend;
  // The list box and the combo box both report into the same vector.
  std::unique_ptr<ComponentView> MakeView(TListBox&) override { return std::make_unique<ItemsView>(heard); }
  std::unique_ptr<ComponentView> MakeView(TComboBox&) override { return std::make_unique<ItemsView>(heard); }
  std::vector<Aspect> heard;
};

class ListForm : public TForm {
 public:
  ListForm() : TForm("TListForm") {
    list = Create<TListBox>();
    list->SetParent(this);
    combo = Create<TComboBox>();
    combo->SetParent(this);
  }
  TListBox* list;
  TComboBox* combo;
};

class ListChangesTest : public ::testing::Test {
 protected:
  sim::SimPlatform sim;
  ItemsViewBackend backend{sim.desktop};
  TApplication application{sim.ports, backend};
  ListForm* form = nullptr;

  ListChangesTest() {
    // CreateForm creates the form and stores it in the pointer. Show then makes the backend build
    // the two views.
    application.CreateForm(form);
    form->Show();
  }
};

TEST_F(ListChangesTest, AppendedItemsAreHeardAsAppendedAndEveryOtherChangeAsAReplacement) {
  struct Case {
    const char* change;
    std::function<void(TStrings&)> make;
    Aspect heard;
  };
  TStrings others;
  others.Assign({"x", "y"});
  const std::vector<Case> cases{
      {"Add", [](TStrings& items) { items.Add("c"); }, Aspect::ItemsAdded},
      {"AddStrings", [&](TStrings& items) { items.AddStrings(others); }, Aspect::ItemsAdded},
      {"Assign", [](TStrings& items) { items.Assign({"d"}); }, Aspect::Items},
      {"SetCommaText", [](TStrings& items) { items.SetCommaText("e,f"); }, Aspect::Items},
      {"Clear", [](TStrings& items) { items.Clear(); }, Aspect::Items},
  };
  for (const Case& c : cases) {
    for (TStrings* items : {&form->list->Items(), &form->combo->Items()}) {
      // The items are reset before the vector is cleared, so the notification from this Assign is
      // not counted for the case.
      items->Assign({"a", "b"});
      backend.heard.clear();
      c.make(*items);
      // Each change must be heard exactly once, by whichever control's items were changed.
      EXPECT_EQ(backend.heard, std::vector<Aspect>{c.heard}) << c.change;
    }
  }
}

TEST_F(ListChangesTest, AppendingToAListBoxLeavesNoItemSelected) {
  form->list->Items().Assign({"a", "b"});
  form->list->SetItemIndex(1);
  form->list->Items().Add("c");
  // An append leaves no item selected, even though the earlier items are untouched.
  EXPECT_EQ(form->list->ItemIndex(), -1);
}

}  // namespace
}  // namespace ui
