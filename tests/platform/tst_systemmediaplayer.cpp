#include "../common/filebytes.h"
#include "clock/platform/ondemandmediaplayer.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <numbers>

namespace {

const QString moduleFile = QStringLiteral(HV_MEDIA_MODULE_PATH);

bool multimediaMapped()
{
    return readBytes(QStringLiteral("/proc/self/maps")).contains("libQt6Multimedia");
}

// A mono 16-bit PCM WAV of a 440 Hz sine, written by hand so the test needs no sample file.
QByteArray sineWav(int milliseconds)
{
    constexpr int rate = 22050;
    const int samples = rate * milliseconds / 1000;
    QByteArray pcm(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i) {
        const double value = 0.3 * std::sin(2.0 * std::numbers::pi * 440.0 * i / rate);
        qToLittleEndian<qint16>(static_cast<qint16>(value * 32767), pcm.data() + 2 * i);
    }
    QByteArray wav;
    const auto u32 = [&wav](quint32 v) { wav.append(4, '\0'); qToLittleEndian(v, wav.data() + wav.size() - 4); };
    const auto u16 = [&wav](quint16 v) { wav.append(2, '\0'); qToLittleEndian(v, wav.data() + wav.size() - 2); };
    wav.append("RIFF");
    u32(36 + pcm.size());
    wav.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate * 2); // bytes per second
    u16(2);        // bytes per frame
    u16(16);       // bits per sample
    wav.append("data");
    u32(pcm.size());
    return wav + pcm;
}

} // namespace

// Qt's own player on its GStreamer backend, loaded from its module as the clock loads it, with a
// generated file. Without a sound card
// GStreamer's automatic sink falls back to a silent one and the clock still runs; a missing
// WAV decoder fails here.
class TestSystemMediaPlayer : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_wav;

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        writeBytes(path, bytes);
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_wav = writeFile(QStringLiteral("sine 1500 ms.wav"), sineWav(1500));
        QVERIFY(!m_wav.isEmpty());
    }

    // Nothing of Qt Multimedia is in the process until the first open.
    void loadsTheModuleOnTheFirstOpen()
    {
        hv::OnDemandMediaPlayer player(moduleFile);
        QVERIFY(!multimediaMapped());
        QVERIFY(!player.play());
        QCOMPARE(player.positionMs(), 0);
        QVERIFY(!player.moduleLoaded());
        QVERIFY2(player.open(m_wav), qPrintable(player.errorText()));
        QVERIFY(player.moduleLoaded());
        QVERIFY(multimediaMapped());
    }

    void missingModuleFailsTheOpen()
    {
        hv::OnDemandMediaPlayer player(m_dir.filePath(QStringLiteral("libnothing.so")));
        QVERIFY(!player.open(m_wav));
        QVERIFY2(player.errorText().contains(QStringLiteral("cannot be loaded")), qPrintable(player.errorText()));
        QVERIFY(!player.play());
        player.close();
        QCOMPARE(player.lengthMs(), 0);
        QCOMPARE(player.fileName(), QString());
    }

    void opensPlaysPausesSeeksAndCloses()
    {
        hv::OnDemandMediaPlayer player(moduleFile);
        QVERIFY2(player.open(m_wav), qPrintable(player.errorText()));
        QCOMPARE(player.fileName(), m_wav);
        QVERIFY(!player.isVideo());
        QVERIFY2(std::abs(player.lengthMs() - 1500) <= 50, qPrintable(QString::number(player.lengthMs())));
        QCOMPARE(player.positionMs(), 0);

        QVERIFY(player.play());
        QTRY_VERIFY_WITH_TIMEOUT(player.positionMs() >= 200, 5000);

        player.pause();
        QTest::qWait(100); // lets the pause reach the pipeline
        const qint64 pausedAt = player.positionMs();
        QTest::qWait(300);
        QVERIFY2(std::abs(player.positionMs() - pausedAt) <= 20, "the position ran on while paused");

        player.seek(1000);
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(player.positionMs() - 1000) <= 20, 3000);

        player.close();
        QCOMPARE(player.fileName(), QString());
        QCOMPARE(player.lengthMs(), 0);
        QCOMPARE(player.positionMs(), 0);
        QVERIFY(!player.play());
    }

    // The alarm ends when the position reaches the length: at the end of the file it must.
    void positionReachesLengthAtTheEnd()
    {
        hv::OnDemandMediaPlayer player(moduleFile);
        QVERIFY2(player.open(m_wav), qPrintable(player.errorText()));
        player.seek(1200);
        QVERIFY(player.play());
        QTRY_COMPARE_WITH_TIMEOUT(player.positionMs(), player.lengthMs(), 5000);
    }

    void refusesWhatItCannotPlay_data()
    {
        QTest::addColumn<QByteArray>("content"); // a null array: no file at all
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("empty file") << QByteArray("");
        QByteArray garbage(8192, Qt::Uninitialized);
        for (int i = 0; i < garbage.size(); ++i)
            garbage[i] = static_cast<char>((i * 7919 + 13) % 251);
        QTest::newRow("garbage bytes") << garbage;
        QTest::newRow("cut-off header") << sineWav(1500).left(20);
    }
    void refusesWhatItCannotPlay()
    {
        QFETCH(QByteArray, content);
        const QString path = content.isNull()
            ? m_dir.filePath(QStringLiteral("absent.wav"))
            : writeFile(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".wav"), content);
        QVERIFY(!path.isEmpty());

        hv::OnDemandMediaPlayer player(moduleFile);
        QVERIFY(!player.open(path));
        QVERIFY(!player.errorText().isEmpty());
        QCOMPARE(player.fileName(), QString());
        QVERIFY(!player.play());

        // A failure leaves the player usable for the next alarm.
        QVERIFY2(player.open(m_wav), qPrintable(player.errorText()));
        QVERIFY(player.errorText().isEmpty());
    }
};

QTEST_MAIN(TestSystemMediaPlayer)
#include "tst_systemmediaplayer.moc"
