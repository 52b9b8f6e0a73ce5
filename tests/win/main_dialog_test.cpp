// The main window as a user meets it: the real dialog from the program's
// resources, its own message handling, the real controls and message boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "form/control_ids.h"
#include "form/form_items.h"
#include "mevrolt_version.h"
#include "shell/app.h"
#include "shell/fit_to_controls.h"
#include "shell/main_dialog.h"
#include "window_driver.h"

namespace mevrolt {
namespace {

using test::PressKey;
using test::Pump;
using test::WindowText;

std::vector<std::wstring> Texts(std::span<const std::wstring_view> items) {
    return {items.begin(), items.end()};
}

int ScreenDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

SIZE SizeOf(const RECT& r) { return {r.right - r.left, r.bottom - r.top}; }

class MainDialogTest : public testing::Test {
protected:
    void SetUp() override {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
        InitCommonControlsEx(&controls);
        // As the application object does before it runs the dialog.
        theApp.mainWindow = &dialog;
        ASSERT_TRUE(dialog.Create(nullptr));
        Pump(dialog);
    }
    void TearDown() override { theApp.mainWindow = nullptr; }

    HWND Window() const { return dialog.Handle(); }
    RECT Outer() const {
        RECT window{};
        GetWindowRect(Window(), &window);
        return window;
    }
    // Centred in the work area (there is no owner), and inside it.
    void ExpectCentredInTheWorkArea() const {
        const RECT window = Outer();
        const RECT work = WorkAreaOf(Window());
        EXPECT_NEAR((window.left + window.right) / 2, (work.left + work.right) / 2, 1);
        EXPECT_NEAR((window.top + window.bottom) / 2, (work.top + work.bottom) / 2, 1);
        EXPECT_LE(SizeOf(window).cx, SizeOf(work).cx);
        EXPECT_LE(SizeOf(window).cy, SizeOf(work).cy);
    }
    // Every control of the template, shown or hidden (rows appear with the
    // channel count), lies wholly inside the client area. Answers the
    // rectangle the controls take together.
    RECT ExpectEveryControlInside() const {
        RECT client{};
        GetClientRect(Window(), &client);
        std::vector<int> outside;
        RECT bounds{client.right, client.bottom, 0, 0};
        for (HWND child : test::Children(Window())) {
            RECT r{};
            GetWindowRect(child, &r);
            MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&r), 2);
            if (r.left < 0 || r.top < 0 || r.right > client.right || r.bottom > client.bottom) {
                outside.push_back(GetDlgCtrlID(child));
            }
            bounds = {std::min(bounds.left, r.left), std::min(bounds.top, r.top), std::max(bounds.right, r.right),
                      std::max(bounds.bottom, r.bottom)};
        }
        EXPECT_EQ(test::Children(Window()).size(), 180u);
        EXPECT_EQ(outside, std::vector<int>{}) << "client area " << client.right << " x " << client.bottom;
        return bounds;
    }
    HWND Item(int id) const { return GetDlgItem(Window(), id); }
    std::wstring Text(int id) const { return WindowText(Item(id)); }
    bool Visible(int id) const { return IsWindowVisible(Item(id)) != FALSE; }
    bool Enabled(int id) const { return IsWindowEnabled(Item(id)) != FALSE; }
    bool Checked(int id) const { return SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    int Selection(int id) const { return static_cast<int>(SendMessageW(Item(id), CB_GETCURSEL, 0, 0)); }

    std::vector<std::wstring> Items(int id) const {
        std::vector<std::wstring> items;
        const auto count = SendMessageW(Item(id), CB_GETCOUNT, 0, 0);
        for (WPARAM i = 0; i < static_cast<WPARAM>(count); ++i) {
            std::wstring text(static_cast<std::size_t>(SendMessageW(Item(id), CB_GETLBTEXTLEN, i, 0)) + 1, L'\0');
            text.resize(static_cast<std::size_t>(
                SendMessageW(Item(id), CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()))));
            items.push_back(text);
        }
        return items;
    }
    std::wstring Shown(int id) const {
        const int selection = Selection(id);
        return selection < 0 ? L"" : Items(id).at(static_cast<std::size_t>(selection));
    }

    void Click(int id) {
        SendMessageW(Item(id), BM_CLICK, 0, 0);
        Pump(dialog);
    }
    // What the combo box does when the user picks an item from its list.
    void Choose(int id, int position) {
        SendMessageW(Item(id), CB_SETCURSEL, static_cast<WPARAM>(position), 0);
        SendMessageW(Window(), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(Item(id)));
        Pump(dialog);
    }
    // Tab-like: the dialog manager moves the focus (a push button becomes the default).
    void Focus(int id) {
        SendMessageW(Window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(id)), TRUE);
        Pump(dialog);
    }
    void ClickWithMessageBoxes(int id, std::vector<test::MessageBoxView>& seen) {
        test::WithModal([&] { SendMessageW(Item(id), BM_CLICK, 0, 0); },
                        [&](HWND box) {
                            seen.push_back(test::ReadMessageBox(box));
                            test::PressOk(box);
                        });
        Pump(dialog);
    }

    CMevroltDlg dialog;
};

TEST_F(MainDialogTest, StartsWithTitleSizeIconsAndAboutItem) {
    EXPECT_EQ(WindowText(Window()), L"Mevrolt  - Version " MEVROLT_VERSION);

    // The template fits 780 x 700 at 96 dpi, so the window keeps that size.
    ASSERT_EQ(ScreenDpi(), 96);
    EXPECT_EQ(SizeOf(Outer()).cx, 780);
    EXPECT_EQ(SizeOf(Outer()).cy, 700);
    ExpectCentredInTheWorkArea();
    ExpectEveryControlInside();

    const HMENU menu = GetSystemMenu(Window(), FALSE);
    ASSERT_NE(menu, nullptr);
    const int count = GetMenuItemCount(menu);
    ASSERT_GE(count, 2);
    EXPECT_EQ(GetMenuItemID(menu, count - 1), 16u);
    std::array<wchar_t, 64> about{};
    GetMenuStringW(menu, static_cast<UINT>(count - 1), about.data(), static_cast<int>(about.size()), MF_BYPOSITION);
    EXPECT_STREQ(about.data(), L"Mevrolt 정보(&A)...");
    EXPECT_EQ(GetMenuState(menu, static_cast<UINT>(count - 2), MF_BYPOSITION) & MF_SEPARATOR,
              static_cast<UINT>(MF_SEPARATOR));

    const auto big = SendMessageW(Window(), WM_GETICON, ICON_BIG, 0);
    EXPECT_NE(big, 0);
    EXPECT_EQ(SendMessageW(Window(), WM_GETICON, ICON_SMALL, 0), big);
    EXPECT_EQ(SendMessageW(Window(), WM_QUERYDRAGICON, 0, 0), big);
}

TEST_F(MainDialogTest, StartsWithTheFormRulesApplied) {
    for (int id : {ids::kVideoGroup, ids::kNtsc, ids::kPal}) EXPECT_FALSE(Visible(id)) << id;
    for (int id : ids::kChannelRadios) EXPECT_TRUE(Visible(id) && Enabled(id)) << id;
    EXPECT_FALSE(Enabled(ids::kCustomSize));
    EXPECT_TRUE(Enabled(ids::kPresetList));
    EXPECT_TRUE(Checked(ids::k16Ch));
    EXPECT_TRUE(Checked(ids::kPresetRadio));
    EXPECT_EQ(Text(ids::kCustomSize), L"1024");

    EXPECT_EQ(Items(ids::kModelList), Texts(items::kModels));
    EXPECT_EQ(Selection(ids::kModelList), 0);
    EXPECT_EQ(Items(ids::kPresetList), Texts(items::kDiskPresets));
    EXPECT_EQ(Selection(ids::kPresetList), 0);
    for (int column = 0; column < ids::kColumnCount; ++column) {
        const auto expected = Texts(items::kTemplateColumns[static_cast<std::size_t>(column)]);
        for (int row = 0; row < ids::kColumnBlock; ++row) {
            const int id = ids::AllList(column) + row;
            EXPECT_EQ(Items(id), expected) << id;
            EXPECT_EQ(Selection(id), 0) << id;
        }
    }
    for (int camera = 0; camera < kCameraCount; ++camera) {
        EXPECT_TRUE(Checked(ids::CameraCheck(camera))) << camera;
        EXPECT_EQ(Text(ids::HourText(camera)), L"") << camera;
        EXPECT_EQ(Text(ids::DayText(camera)), L"") << camera;
    }
    for (int id = ids::kTotalHourText; id <= ids::kFullRecordDaysText; ++id) EXPECT_EQ(Text(id), L"") << id;
    const std::array<std::wstring, 5> legend = {L"352 x 240", L"704 x 240", L"704 x 480", L"1280 x 720",
                                                L"1920 x 1080"};
    for (int row = 0; row < 5; ++row) EXPECT_EQ(Text(ids::LegendText(row)), legend[row]) << row;
    EXPECT_EQ(GetFocus(), Item(ids::kModelList));
}

// The template: 180 controls, where the layout puts them, and the tab order
// (model list, ALL row, camera lists column by column, disk size, CALCULATE,
// camera check boxes; the disabled custom size is passed over).
TEST_F(MainDialogTest, TemplateHoldsTheLayoutAndTabOrder) {
    EXPECT_EQ(test::Children(Window()).size(), 180u);

    struct Placement {
        int id;
        RECT units;  // left, top, width, height in dialog units
        const wchar_t* className;
    };
    const Placement placements[] = {
        {ids::kModelList, {13, 9, 90, 30}, L"ComboBox"},
        {ids::k16Ch, {183, 11, 28, 10}, L"Button"},
        {ids::kPal, {270, 11, 28, 10}, L"Button"},
        {ids::CameraCheck(15), {18, 258, 39, 10}, L"Button"},
        {ids::AllList(ids::kAudio), {269, 43, 48, 30}, L"ComboBox"},
        {ids::CameraList(ids::kResolution, 0), {57, 62, 48, 30}, L"ComboBox"},
        {ids::CameraList(ids::kFrameRate, 15), {216, 257, 48, 30}, L"ComboBox"},
        {ids::HourText(0), {339, 65, 37, 8}, L"Static"},
        {ids::DayText(15), {385, 260, 37, 8}, L"Static"},
        {ids::kPresetList, {63, 277, 48, 30}, L"ComboBox"},
        {ids::kCustomRadio, {122, 278, 11, 10}, L"Button"},
        {ids::kCustomSize, {135, 276, 81, 14}, L"Edit"},
        {ids::kFullRecordDaysText, {148, 367, 45, 8}, L"Static"},
        {ids::LegendText(4), {340, 339, 51, 8}, L"Static"},
        {ids::kCalculate, {247, 352, 173, 29}, L"Button"},
    };
    for (const Placement& p : placements) {
        // Each of the four numbers is mapped on its own, as the dialog
        // manager maps a control's position and size.
        RECT expected = p.units;
        MapDialogRect(Window(), &expected);
        RECT actual{};
        GetWindowRect(Item(p.id), &actual);
        MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&actual), 2);
        EXPECT_EQ(test::ClassName(Item(p.id)), p.className) << p.id;
        EXPECT_EQ(actual.left, expected.left) << p.id;
        EXPECT_EQ(actual.top, expected.top) << p.id;
        EXPECT_EQ(actual.right - actual.left, expected.right) << p.id;
        // A closed combo box is as high as its edit field, not its dropped list.
        if (std::wstring(p.className) != L"ComboBox") {
            EXPECT_EQ(actual.bottom - actual.top, expected.bottom) << p.id;
        }
    }
    for (int id : {ids::kModelList, ids::kPresetList, ids::AllList(ids::kQuality)}) {
        EXPECT_EQ(GetWindowLongW(Item(id), GWL_STYLE) & 0x3, CBS_DROPDOWNLIST) << id;
    }

    // Radio buttons have no tab stop in the template, but the checked one of
    // each group takes one (the button control does that), so 16CH and the
    // preset radio are in the cycle too.
    std::vector<int> expected = {ids::kModelList, ids::k16Ch};
    for (int column = 0; column < ids::kColumnCount; ++column) expected.push_back(ids::AllList(column));
    for (int column = 0; column < ids::kColumnCount; ++column) {
        for (int camera = 0; camera < kCameraCount; ++camera) expected.push_back(ids::CameraList(column, camera));
    }
    expected.insert(expected.end(), {ids::kPresetRadio, ids::kPresetList, ids::kCalculate});
    for (int camera = 0; camera < kCameraCount; ++camera) expected.push_back(ids::CameraCheck(camera));

    std::vector<int> order;
    HWND control = Item(ids::kModelList);
    do {
        order.push_back(GetDlgCtrlID(control));
        control = GetNextDlgTabItem(Window(), control, FALSE);
    } while (control != nullptr && control != Item(ids::kModelList) && order.size() < 200);
    EXPECT_EQ(order, expected);
}

TEST_F(MainDialogTest, CalculateShowsTheWorkedExample) {
    Click(ids::kCalculate);

    for (int camera = 0; camera < kCameraCount; ++camera) {
        EXPECT_EQ(Text(ids::HourText(camera)), L"617.04") << camera;
        EXPECT_EQ(Text(ids::DayText(camera)), L"14.46") << camera;
    }
    EXPECT_EQ(Text(ids::kTotalHourText), L"9,872.58");
    EXPECT_EQ(Text(ids::kTotalDayText), L"231.39");
    EXPECT_EQ(Text(ids::kHddSizeText), L"1 TB");
    EXPECT_EQ(Text(ids::kFullRecordHoursText), L"106.21 Hour");
    EXPECT_EQ(Text(ids::kFullRecordDaysText), L"4.43 Day");
}

TEST_F(MainDialogTest, RefusedRequestShowsTheLimitMessageAndChangesNothing) {
    Choose(ids::CameraList(ids::kResolution, 0), 1);  // "Half D1": load 510 over 480
    std::vector<test::MessageBoxView> seen;
    ClickWithMessageBoxes(ids::kCalculate, seen);

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, L"It exceeded the maximum recording performance - [CIF 480FPS]\n Please input again.");
    EXPECT_EQ(seen[0].caption, test::ProgramStem());
    EXPECT_FALSE(seen[0].hasIcon);
    EXPECT_EQ(Text(ids::HourText(0)), L"");
    EXPECT_EQ(Text(ids::kTotalHourText), L"");
    EXPECT_FALSE(dialog.Ended());
}

// A custom size that is no number: the request for a number comes with the
// exclamation icon, and afterwards the field has the focus with its whole
// text selected, ready to be typed over.
TEST_F(MainDialogTest, CustomSizeThatIsNoNumberAsksForANumber) {
    Click(ids::kCustomRadio);
    EXPECT_TRUE(Enabled(ids::kCustomSize));
    EXPECT_FALSE(Enabled(ids::kPresetList));
    SetWindowTextW(Item(ids::kCustomSize), L"abc");

    std::vector<test::MessageBoxView> seen;
    ClickWithMessageBoxes(ids::kCalculate, seen);

    ASSERT_FALSE(seen.empty());
    for (const auto& box : seen) {
        EXPECT_EQ(box.text, L"숫자를 입력하십시오.");
        EXPECT_EQ(box.caption, test::ProgramStem());
        EXPECT_TRUE(box.hasIcon);
    }
    EXPECT_EQ(GetFocus(), Item(ids::kCustomSize));
    DWORD start = 1, end = 0;
    SendMessageW(Item(ids::kCustomSize), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, static_cast<DWORD>(Text(ids::kCustomSize).size()));
    EXPECT_FALSE(dialog.Ended());
}

// Enter and Escape never end the dialog nor press a button; space presses
// the focused button by the button's own handling; F1 (no help file) changes
// nothing.
TEST_F(MainDialogTest, KeyboardFilterKeepsEnterAndEscapeFromTheDialogManager) {
    struct Case {
        const char* name;
        int focus;
        UINT key;
        bool calculates;
    };
    const Case cases[] = {
        {"Escape on the model list", ids::kModelList, VK_ESCAPE, false},
        {"Enter on the model list", ids::kModelList, VK_RETURN, false},
        {"Escape on CALCULATE", ids::kCalculate, VK_ESCAPE, false},
        {"Enter on CALCULATE", ids::kCalculate, VK_RETURN, false},
        {"F1 on CALCULATE", ids::kCalculate, VK_F1, false},
        {"Space on CALCULATE", ids::kCalculate, VK_SPACE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetWindowTextW(Item(ids::kTotalHourText), L"");
        Focus(c.focus);
        ASSERT_EQ(GetFocus(), Item(c.focus));
        PressKey(dialog, c.key);
        EXPECT_FALSE(dialog.Ended());
        EXPECT_TRUE(IsWindowVisible(Window()));
        EXPECT_EQ(Text(ids::kTotalHourText), c.calculates ? L"9,872.58" : L"");
        EXPECT_EQ(Shown(ids::kModelList), L"SD(CIF/480): Corvane");
    }

    Focus(ids::CameraCheck(2));
    PressKey(dialog, VK_SPACE);
    EXPECT_FALSE(Checked(ids::CameraCheck(2)));
    PressKey(dialog, VK_SPACE);
    EXPECT_TRUE(Checked(ids::CameraCheck(2)));
}

// The About box opens for every system command whose low 16 bits lie in
// 16..31, disables the main window while it runs, and closes on Enter and
// on Escape although the main window filters both.
TEST_F(MainDialogTest, AboutBoxOpensFromTheSystemMenuAndClosesByKey) {
    struct Case {
        WPARAM command;
        UINT key;
    };
    for (const Case c : {Case{16, VK_RETURN}, Case{31, VK_ESCAPE}, Case{0x10010, VK_RETURN}}) {
        SCOPED_TRACE(c.command);
        std::vector<std::wstring> texts;
        bool ownerDisabled = false;
        bool hasIcon = false;
        const int opened = test::WithModal(
            [&] { SendMessageW(Window(), WM_SYSCOMMAND, c.command, 0); },
            [&](HWND about) {
                texts.push_back(WindowText(about));
                for (HWND child : test::Children(about)) {
                    if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
                        test::ClassName(child) == L"Static") {
                        hasIcon = SendMessageW(child, STM_GETICON, 0, 0) != 0;
                    } else {
                        texts.push_back(WindowText(child));
                    }
                }
                ownerDisabled = IsWindowEnabled(Window()) == FALSE;
                const HWND focus = GetFocus();
                test::PostKey(focus != nullptr ? focus : about, c.key);
            });
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(texts, (std::vector<std::wstring>{L"Mevrolt", L"" MEVROLT_ABOUT_TEXT, L"DVR storage calculator", L"확인"}));
        EXPECT_TRUE(hasIcon);
        EXPECT_TRUE(ownerDisabled);
        EXPECT_TRUE(IsWindowEnabled(Window()));
        EXPECT_FALSE(dialog.Ended());
    }

    const int opened = test::WithModal([&] { SendMessageW(Window(), WM_SYSCOMMAND, 32, 0); },
                                       [](HWND box) { PostMessageW(box, WM_CLOSE, 0, 0); });
    EXPECT_EQ(opened, 0);
}

TEST_F(MainDialogTest, ModelChangesSetChannelRadiosRowsAndLists) {
    struct Case {
        int model;
        std::array<bool, 3> radiosEnabled;
        int radioOn;
        int rowsShown;
        const wchar_t* resolution;
        const wchar_t* frameRate;
    };
    const Case cases[] = {
        {2, {true, false, false}, ids::k4Ch, 4, L"1080P", L"15"},
        {3, {false, true, true}, ids::k16Ch, 16, L"1080P", L"15"},
        {0, {true, true, true}, ids::k16Ch, 16, L"CIF", L"30"},
        {1, {true, true, true}, ids::k16Ch, 16, L"D1", L"30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        Choose(ids::kModelList, c.model);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Enabled(ids::kChannelRadios[i]), c.radiosEnabled[i]) << i;
        EXPECT_TRUE(Checked(c.radioOn));
        for (int camera = 0; camera < kCameraCount; ++camera) {
            const bool shown = camera < c.rowsShown;
            EXPECT_EQ(Visible(ids::CameraCheck(camera)), shown) << camera;
            EXPECT_EQ(Visible(ids::DayText(camera)), shown) << camera;
            if (!shown) continue;
            EXPECT_EQ(Shown(ids::CameraList(ids::kResolution, camera)), c.resolution) << camera;
            EXPECT_EQ(Shown(ids::CameraList(ids::kFrameRate, camera)), c.frameRate) << camera;
        }
        EXPECT_EQ(Shown(ids::AllList(ids::kResolution)), c.resolution);
    }
}

// The combo box's own notification, from a key pressed on it, reaches the
// form: Down on the model list picks the next model.
TEST_F(MainDialogTest, ArrowKeyOnTheModelListChangesTheModel) {
    Focus(ids::kModelList);
    PressKey(dialog, VK_DOWN);
    EXPECT_EQ(Shown(ids::kModelList), L"SD(D1/480): Ilsen");
    EXPECT_EQ(Shown(ids::CameraList(ids::kResolution, 7)), L"D1");

    Click(ids::k8Ch);
    EXPECT_TRUE(Visible(ids::CameraCheck(7)));
    EXPECT_FALSE(Visible(ids::CameraCheck(8)));
}

// The custom-size field is in the custom radio's keyboard group: an arrow
// key on the focused radio moves into the field, and the disk size stays
// the typed one.
TEST_F(MainDialogTest, ArrowKeyOnTheCustomRadioKeepsCustomMode) {
    for (UINT key : {VK_DOWN, VK_RIGHT}) {
        SCOPED_TRACE(key);
        Click(ids::kCustomRadio);
        Focus(ids::kCustomRadio);
        ASSERT_EQ(GetFocus(), Item(ids::kCustomRadio));
        PressKey(dialog, key);

        EXPECT_EQ(GetFocus(), Item(ids::kCustomSize));
        EXPECT_TRUE(Checked(ids::kCustomRadio));
        EXPECT_FALSE(Checked(ids::kPresetRadio));
        EXPECT_TRUE(Enabled(ids::kCustomSize));
        EXPECT_FALSE(Enabled(ids::kPresetList));
        Click(ids::kCalculate);
        EXPECT_EQ(Text(ids::kHddSizeText), L"1024 GB");
    }
}

// Run by scripts/win-test.sh once more in a throw-away Wine prefix set to
// 144 dpi, which it names in MEVROLT_TEST_DPI. There the template's dialog
// units come to half as many pixels again and no longer fit 780 x 700.
class HighDpiMainDialogTest : public MainDialogTest {
protected:
    void SetUp() override {
        const char* wanted = std::getenv("MEVROLT_TEST_DPI");
        if (wanted == nullptr || std::atoi(wanted) <= 96) GTEST_SKIP() << "needs a prefix set above 96 dpi";
        ASSERT_EQ(ScreenDpi(), std::atoi(wanted)) << "the prefix's LogPixels did not take";
        MainDialogTest::SetUp();
    }
};

TEST_F(HighDpiMainDialogTest, WindowGrowsToShowEveryControlAndCalculates) {
    const SIZE size = SizeOf(Outer());
    EXPECT_GT(size.cx, 780);
    EXPECT_GT(size.cy, 700);
    ExpectCentredInTheWorkArea();
    const RECT bounds = ExpectEveryControlInside();

    // Grown just enough: the client area ends where the controls end, with
    // the template's margin (as left of and above them) beyond.
    RECT client{};
    GetClientRect(Window(), &client);
    const POINT margin{bounds.left, bounds.top};
    EXPECT_GT(margin.x, 0);
    EXPECT_GT(margin.y, 0);
    EXPECT_EQ(client.right, bounds.right + margin.x);
    EXPECT_EQ(client.bottom, bounds.bottom + margin.y);

    // CALCULATE is on the screen where a user would click it, and works.
    RECT button{};
    GetWindowRect(Item(ids::kCalculate), &button);
    EXPECT_EQ(WindowFromPoint({(button.left + button.right) / 2, (button.top + button.bottom) / 2}),
              Item(ids::kCalculate));
    Click(ids::kCalculate);
    EXPECT_EQ(Text(ids::kTotalHourText), L"9,872.58");
}

// The smaller and the larger bound, against the laid-out window.
TEST_F(HighDpiMainDialogTest, GrowthStopsAtTheWorkAreaAndNeverShrinks) {
    const SIZE needed = SizeOf(Outer());
    struct Case {
        const char* name;
        SIZE least;
        RECT work;
        SIZE expected;
    };
    const Case cases[] = {
        {"work area smaller than needed", {780, 700}, {0, 0, 900, 750}, {900, 750}},
        {"work area smaller than the least size", {780, 700}, {0, 0, 640, 480}, {780, 700}},
        {"least size larger than needed", {needed.cx + 5, needed.cy + 7}, {0, 0, 4000, 3000},
         {needed.cx + 5, needed.cy + 7}},
        {"room to spare", {780, 700}, {100, 50, 4100, 3050}, needed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SIZE size = OuterSizeShowingAllControls(Window(), c.least, c.work);
        EXPECT_EQ(size.cx, c.expected.cx);
        EXPECT_EQ(size.cy, c.expected.cy);
    }
}

}  // namespace
}  // namespace mevrolt
