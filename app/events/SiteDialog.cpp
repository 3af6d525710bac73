#include "app/events/SiteDialog.h"

#include "toolkit/NumberText.h"
#include "toolkit/Utf16.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace eventlist {

namespace {

using toolkit::u16;

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace

SiteDialog::SiteDialog(const settings::StoredSite& stored, QWidget* parent)
    : SettingDialog(parent, "Site",
                    u16(u"木星と太陽の高度、見える現象、夜の日の入り・日の出と木星の出入りを"
                        u"この観測地で求めます。コマンドライン（tavorin events・night）も"
                        u"同じ観測地を使います。"),
                    u16(u"既定に戻す"), "SiteDefault")
{
    setObjectName("SiteDialog");
    setWindowTitle(u16(u"観測地"));

    auto* cities = new QComboBox(this);
    cities->setObjectName("SiteCity");
    cities->addItem(u16(u"都市から選ぶ…"));
    for (const observer::City& city : observer::Cities)
        cities->addItem(QString::fromUtf8(city.name));
    cities->setToolTip(u16(u"都市を選ぶと緯度・経度・名前を入れます（↑↓ キー）"));
    const observer::Site home = observer::DefaultSite();
    const QString defaultName = QString::fromStdString(home.name);
    latitude_ = field("SiteLatitude", toolkit::numberText(home.place.latitude),
                      u"観測地の緯度（度、北が正、−90〜90）");
    longitude_ = field("SiteLongitude", toolkit::numberText(home.place.longitude),
                       u"観測地の経度（度、東が正、−180〜180）");
    name_ = field("SiteName", defaultName, u"一覧と題に出す観測地の名前（なくても可）");
    form_->addRow(u16(u"都市"), cities);
    form_->addRow(u16(u"緯度（度、北が正）"), latitude_);
    form_->addRow(u16(u"経度（度、東が正）"), longitude_);
    form_->addRow(u16(u"名前（なくても可）"), name_);

    reset_->setToolTip(u16(u"既定の観測地（") + defaultName + u16(u"）に戻します"));

    const auto fill = [this](const observer::Site& site) {
        latitude_->setText(toolkit::numberText(site.place.latitude));
        longitude_->setText(toolkit::numberText(site.place.longitude));
        name_->setText(QString::fromStdString(site.name));
    };
    // The first line is the stored site when it is none of the cities: chosen, it comes back.
    connect(cities, &QComboBox::currentIndexChanged, this, [fill, stored](int index) {
        if (index >= 1 && size_t(index) <= observer::Cities.size())
            fill(observer::SiteOf(observer::Cities[size_t(index - 1)]));
        else if (index == 0 && stored.value)
            fill(*stored.value);
    });
    connect(save_, &QPushButton::clicked, this, &SiteDialog::save);
    connect(reset_, &QPushButton::clicked, this, [this] { store(std::nullopt); });

    if (stored.value) {
        fill(*stored.value);
        const auto city = std::find_if(
            observer::Cities.begin(), observer::Cities.end(),
            [&](const observer::City& c) { return observer::SiteOf(c) == *stored.value; });
        if (city != observer::Cities.end())
            cities->setCurrentIndex(int(city - observer::Cities.begin()) + 1);
        else
            cities->setItemText(0,
                                QString::fromStdString(observer::SiteDescription(*stored.value)));
    }
    if (!stored.ignored.empty())
        showIgnored(u16(u"保存されていた観測地は読めないため、既定の観測地を使っています"),
                    stored.ignored);
    cities->setFocus();
}

void SiteDialog::save()
{
    // Each number is judged by the site's own reading, the other standing at a valid value;
    // a comma would split the text into other parts than the fields.
    const QString latitude = latitude_->text();
    const QString longitude = longitude_->text();
    if (latitude.contains(u',') || !observer::ReadSite(utf8(latitude + ",0")).value) {
        latitude_->setFocus();
        return showFault(u16(u"緯度は −90 から 90 までの数（度、北が正）で入れて下さい。"));
    }
    if (longitude.contains(u',') || !observer::ReadSite(utf8("0," + longitude)).value) {
        longitude_->setFocus();
        return showFault(u16(u"経度は −180 から 180 までの数（度、東が正）で入れて下さい。"));
    }
    const observer::SiteReading site =
        observer::ReadSite(utf8(latitude + u',' + longitude + u',' + name_->text()));
    if (!site.value) {
        name_->setFocus();
        return showFault(u16(u"名前に改行やタブなどの制御文字は使えません。"));
    }
    store(site.value);
}

void SiteDialog::store(const std::optional<observer::Site>& site)
{
    if (!saidUnlessStored(settings::StoreSite(site)))
        return;
    chosen_ = site;
    accept();
}

}  // namespace eventlist
