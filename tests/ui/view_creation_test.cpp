/*
 * Checks when the UI layer asks the backend for views. The backend only records the names of the
 * list boxes it is asked to present. Both forms hold a panel with two pages, each page having a
 * list box named after it, and the first page is active. The tests show that a control gets its
 * view only once its form, panel and page are all showing. The main form's window is made by
 * CreateForm and stays hidden until Run, and other forms are made at Run or when their handle is
 * asked for.
 */
#include <gtest/gtest.h>

#include "platform/sim/sim_platform.h"
#include "ui/application.h"
#include "ui/list_controls.h"
#include "ui/page_control.h"
#include "ui/panel.h"

namespace ui {
namespace {

// The simulated backend, noting each list box it is asked to present.
class ListBoxNotingBackend : public sim::SimBackend {
 public:
  using SimBackend::MakeView;
  using SimBackend::SimBackend;
  std::unique_ptr<ComponentView> MakeView(TListBox& listBox) override {
    presented.push_back(listBox.Name());
    // No view object is returned. Recording the request is all these tests need.
    return nullptr;
  }
  std::vector<std::string> presented;
};

// A panel holding two pages, each with a list box named as its page.
class PagedForm : public TForm {
 public:
  // The class name can be passed in so that OtherForm's windows can be counted separately by
  // window class.
  explicit PagedForm(std::string className = "TPaged") : TForm(std::move(className)) {
    panel = Create<TPanel>();
    panel->SetParent(this);
    pages = Create<TPageControl>();
    pages->SetParent(panel);
    first = AddPage("first");
    second = AddPage("second");
    // Only the active page's list box is presented when the form first shows.
    pages->SetActivePage(first);
  }

  TPanel* panel;
  TPageControl* pages;
  TTabSheet* first;
  TTabSheet* second;

 private:
  TTabSheet* AddPage(const std::string& name) {
    auto* page = Create<TTabSheet>();
    // The page joins the page control before the list box is parented to it.
    page->SetPageControl(pages);
    auto* listBox = Create<TListBox>();
    listBox->SetName(name);
    listBox->SetParent(page);
    return page;
  }
};

class OtherForm : public PagedForm {
 public:
  OtherForm() : PagedForm("TOther") {}
};

class ViewCreationTest : public ::testing::Test {
 protected:
  sim::SimPlatform sim;
  ListBoxNotingBackend backend{sim.desktop};
  TApplication application{sim.ports, backend};
  PagedForm* main = nullptr;
  OtherForm* other = nullptr;

  ViewCreationTest() {
    application.CreateForm(main);
    application.CreateForm(other);
  }
};

TEST_F(ViewCreationTest, AControlOnAPageNotPickedGetsItsViewWhenThePageShows) {
  main->Show();
  // The second page has not been picked yet, so its list box has no view.
  EXPECT_EQ(backend.presented, std::vector<std::string>{"first"});
  main->pages->SelectTab(main->second);
  main->pages->SelectTab(main->first);
  main->pages->SelectTab(main->second);
  // Going back and forth between the pages asks for each list box only once.
  EXPECT_EQ(backend.presented, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ViewCreationTest, APagePickedWhileItsFormIsHiddenGetsItsViewsWhenTheFormShows) {
  main->Show();
  main->Hide();
  main->pages->SelectTab(main->second);
  // Picking the page while the form is hidden asks for nothing.
  EXPECT_EQ(backend.presented, std::vector<std::string>{"first"});
  main->Show();
  EXPECT_EQ(backend.presented, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ViewCreationTest, AnotherFormGetsItsViewsWhenItShowsAndAHiddenPanelsControlsWhenThePanelShows) {
  EXPECT_TRUE(sim.desktop.WindowsOfClass("TOther").empty());
  other->panel->SetVisible(false);
  other->Show();
  // Show makes the form's window even while its panel is hidden.
  EXPECT_EQ(sim.desktop.WindowsOfClass("TOther").size(), 1u);
  EXPECT_TRUE(backend.presented.empty());
  other->panel->SetVisible(true);
  // The panel showing again presents only the active page's list box.
  EXPECT_EQ(backend.presented, std::vector<std::string>{"first"});
}

TEST_F(ViewCreationTest, TheMainFormsWindowIsMadeAtOnceItsControlsWhenItShowsAndTheOtherFormsAtTheRun) {
  ASSERT_EQ(sim.desktop.WindowsOfClass("TPaged").size(), 1u);
  // CreateForm made the main form's window at once, but left it hidden.
  EXPECT_FALSE(sim.desktop.Window(sim.desktop.WindowsOfClass("TPaged")[0])->visible);
  EXPECT_TRUE(sim.desktop.WindowsOfClass("TOther").empty());
  EXPECT_TRUE(backend.presented.empty());
  bool looped = false;
  // The backend calls this from inside Run's message loop, so these checks see the state during
  // the run.
  backend.whileRunning = [&] {
    looped = true;
    EXPECT_TRUE(sim.desktop.Window(main->Handle())->visible);
    ASSERT_EQ(sim.desktop.WindowsOfClass("TOther").size(), 1u);
    EXPECT_FALSE(sim.desktop.Window(sim.desktop.WindowsOfClass("TOther")[0])->visible);
    // Showing the main form at Run presents only its first page. The other form's window exists
    // but is hidden and gets no views.
    EXPECT_EQ(backend.presented, std::vector<std::string>{"first"});
  };
  application.Run();
  EXPECT_TRUE(looped);
}

TEST_F(ViewCreationTest, AskingForAHiddenFormsWindowMakesIt) {
  // Asking for the handle makes the window without showing the form.
  platform::WindowId window = other->Handle();
  EXPECT_NE(window, 0u);
  EXPECT_EQ(sim.desktop.WindowsOfClass("TOther"), std::vector<platform::WindowId>{window});
  EXPECT_FALSE(sim.desktop.Window(window)->visible);
}

}  // namespace
}  // namespace ui
