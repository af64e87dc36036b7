#include "shell/config/general_page.h"

#include <array>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

#include "platform/desktop/application.h"
#include "shell/controls/parts.h"

namespace shell {
namespace {

constexpr std::array kDefaultModes{core::gmTraining, core::gmHandToHand, core::gmSelfAttack,
                                   core::gmNetworkBattle};

constexpr int kManualTargetingText = 65317;  // those of the other strategies follow

QCheckBox* MakeSwitch(const char* caption, bool& setting) {
    auto* box = new QCheckBox(caption);
    box->setChecked(setting);
    QObject::connect(box, &QCheckBox::toggled, box, [&setting](bool on) { setting = on; });
    return box;
}

// The captions stand in the order of the enumerators.
template <typename TEnum>
QComboBox* MakeList(const char* name, const QStringList& captions, TEnum& setting) {
    auto* list = Named(name, new QComboBox);
    list->addItems(captions);
    list->setCurrentIndex(static_cast<int>(setting));
    QObject::connect(list, &QComboBox::currentIndexChanged, list,
                     [&setting](int index) { setting = static_cast<TEnum>(index); });
    return list;
}

}  // namespace

TGeneralPage::TGeneralPage(const TShellDialogContext& context, core::TGeneralConfigInfo& settings,
                           const TConfigFolder& folder, bool soundAvailable)
    : Settings_(settings), FolderEdit_(Named("FolderEdit", new TFolderEdit(context, folder))) {
    auto* groups = new QGridLayout;
    groups->addWidget(MakeModes(), 0, 0);
    groups->addWidget(MakeTargeting(context.ProgramResources), 0, 1);
    groups->addWidget(MakeSkill(), 1, 0);
    groups->addWidget(MakeSound(soundAvailable), 1, 1);
    groups->setColumnStretch(0, 1);
    groups->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(MakeSwitch("Track High Scores", settings.TrackHighScores));
    layout->addStretch();
    layout->addLayout(MakeFolderRow(folder.ProgramIsLocal()));
}

QWidget* TGeneralPage::MakeModes() {
    auto* group = new QGroupBox("Default Game Mode");
    auto* layout = new QVBoxLayout(group);
    for (const core::TGameMode mode : kDefaultModes) {
        auto* button = new QRadioButton(core::ModeRules(mode).Caption);
        button->setChecked(Settings_.DefaultMode == mode);
        connect(button, &QRadioButton::toggled, this, [this, mode](bool checked) {
            if (checked) {
                Settings_.DefaultMode = mode;
            }
        });
        layout->addWidget(button);
    }
    return group;
}

QWidget* TGeneralPage::MakeTargeting(const platform::TResourceLibrary& texts) {
    QComboBox* list = MakeList(
        "TargetingList", {"Manual", "Cycle", "Random Opponent", "Best Opponent", "Worst Opponent"},
        Settings_.TargetingStrategy);
    QLabel* label = Named("TargetingLabel", MakeParagraph());
    const auto explain = [label, list, &texts] {
        label->setText(ToQString(texts.LoadString(kManualTargetingText + list->currentIndex())));
    };
    explain();
    connect(list, &QComboBox::currentIndexChanged, label, platform::Guarded(explain));

    auto* group = new QGroupBox("Targeting Strategy");
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(list);
    layout->addWidget(label, 1);
    return group;
}

QWidget* TGeneralPage::MakeSkill() {
    auto* group = new QGroupBox("Skill");
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(MakeSwitch("Enable defenses", Settings_.EnableDefenses));
    layout->addLayout(
        MakeRow({new QLabel("Starting Level"),
                 MakeList("SkillList", {"Rookie", "Normal", "Expert", "Pro"}, Settings_.Skill)}));
    return group;
}

QWidget* TGeneralPage::MakeSound(bool available) {
    auto* group = new QGroupBox("Sound");
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(MakeSwitch("Music", Settings_.Music));
    layout->addWidget(MakeSwitch("Sound FX", Settings_.SoundFX));
    group->setEnabled(available);
    return group;
}

QLayout* TGeneralPage::MakeFolderRow(bool changeable) {
    auto* browse = new QPushButton("&Browse");
    browse->setAutoDefault(false);
    OnClick(browse, [this] { FolderEdit_->Browse(); });
    browse->setEnabled(changeable);
    FolderEdit_->setEnabled(changeable);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Configuration folder"));
    row->addWidget(FolderEdit_, 1);
    row->addWidget(browse);
    return row;
}

}  // namespace shell
