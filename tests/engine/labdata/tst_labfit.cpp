// Cases 1 and 2 fitted to measurements: from synthetic data of known
// parameters the fit finds them (exactly without noise, within two of its own
// standard uncertainties with noise, in every file format), starting from the
// data alone; and a fit that the data cannot carry says so instead.

#include "labmessages.h"
#include "labseries.h"
#include "labtable.h"
#include "oscillationestimate.h"
#include "oscillationfit.h"
#include "responsefit.h"
#include "velocityestimate.h"
#include "samplefile.h"

#include <QFile>
#include <QTest>

#include <cmath>
#include <complex>
#include <cstdint>

namespace {

// x(t) or x''(t) of M x'' + b x' + K x = 0, written out independently of the engine.
double motion(double t, double M, double K, double b, double x0, double v0, int order)
{
    const double h = b / (2 * M), w = std::sqrt(K / M - h * h);
    const std::complex<double> l(-h, w), z(x0, -(v0 + h * x0) / w);
    return (z * std::pow(l, order) * std::exp(l * t)).real();
}

// Seeded normal noise (splitmix64 and Box–Muller): the same on every build.
struct Noise {
    std::uint64_t state;
    double uniform()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return double((z ^ (z >> 31)) >> 11) * 0x1.0p-53;
    }
    double normal(double sigma) { return sigma * std::sqrt(-2 * std::log(1 - uniform())) * std::cos(2 * M_PI * uniform()); }
};

LabSeries synthetic(double M, double K, double b, double x0, double v0, double offset, int order, double noise,
                    int points, double dt, std::uint64_t seed = 1)
{
    LabSeries s;
    s.kind = order == 0 ? MeasuredKind::Position : MeasuredKind::Acceleration;
    Noise n{seed};
    for (int i = 0; i < points; ++i) {
        const double t = i * dt;
        s.t.push_back(t);
        s.y.push_back(offset + motion(t, M, K, b, x0, v0, order) + (noise > 0 ? n.normal(noise) : 0));
        s.lines.push_back(i + 2);
    }
    return s;
}

} // namespace

class TestLabFit : public QObject {
    Q_OBJECT
private slots:
    // Without noise the fit lands on the truth, whatever was typed: it starts
    // from the data, never from the edits.
    void exactDataExactParameters_data()
    {
        QTest::addColumn<bool>("damped");
        QTest::addColumn<int>("order");
        QTest::addColumn<double>("b");
        QTest::addRow("case 1, position") << false << 0 << 0.0;
        QTest::addRow("case 2, position") << true << 0 << 0.4;
        QTest::addRow("case 2, acceleration") << true << 2 << 0.4;
        QTest::addRow("case 2, strong damping") << true << 0 << 3.0;
    }
    void exactDataExactParameters()
    {
        QFETCH(bool, damped);
        QFETCH(int, order);
        QFETCH(double, b);
        const double M = 0.8, K = 20, x0 = 0.05, v0 = -0.3, offset = 0.12;
        const LabSeries s = synthetic(M, K, b, x0, v0, offset, order, 0, 600, 0.01);
        FitRequest request;
        request.M = M;
        request.damped = damped;
        const OscillationFit fit = fitOscillation(s, request);
        QVERIFY2(!fit.refusal, fit.refusal ? fit.refusal->c_str() : "");
        const double truth[FitCount] = {K, b, x0, v0, offset};
        for (int j = 0; j < FitCount; ++j)
            QVERIFY2(std::abs(fit.parameters[size_t(j)].value - truth[j]) <= 1e-7 * (1 + std::abs(truth[j])),
                     qPrintable(QString::fromStdString(fitNames()[size_t(j)]) + " = " +
                                QString::number(fit.parameters[size_t(j)].value, 'g', 17)));
        QVERIFY(fit.r2 > 1 - 1e-12);
        QCOMPARE(fit.points, 600);
        QVERIFY(!fit.parameters[FitK].free || fit.parameters[FitK].sigma < 1e-6);
    }

    // The uncertainties mean what they say: over many noisy records of one
    // load, about 95 % of the fitted values lie within two of their own
    // standard uncertainties of the truth, for every parameter.
    void uncertaintiesAreHonest_data()
    {
        QTest::addColumn<int>("order");
        QTest::addRow("position") << 0;
        QTest::addRow("acceleration") << 2;
    }
    void uncertaintiesAreHonest()
    {
        QFETCH(int, order);
        const double truth[FitCount] = {12.1, 0.052, 0.03, -0.02, 0.01};
        const double noise = order == 0 ? 0.002 : 0.05;
        int within[FitCount] = {};
        const int runs = 400;
        for (int r = 0; r < runs; ++r) {
            const LabSeries s = synthetic(0.25, truth[0], truth[1], truth[2], truth[3], truth[4], order, noise, 1000,
                                          0.01, 1000 + std::uint64_t(r));
            FitRequest request;
            request.M = 0.25;
            const OscillationFit fit = fitOscillation(s, request);
            QVERIFY2(!fit.refusal, fit.refusal ? fit.refusal->c_str() : "");
            for (int j = 0; j < FitCount; ++j)
                within[j] += std::abs(fit.parameters[size_t(j)].value - truth[j]) <= 2 * fit.parameters[size_t(j)].sigma;
        }
        for (int j = 0; j < FitCount; ++j) {
            const double share = double(within[j]) / runs;
            QVERIFY2(share > 0.92 && share < 0.98,
                     qPrintable(QString::fromStdString(fitNames()[size_t(j)]) + ": " + QString::number(share)));
        }
    }

    // The starting values come from the part of a record that stands above
    // its noise: a long record that has decayed into noise must not take the
    // noise's own crossings for the oscillation.
    void startReadAboveTheNoise_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addRow("20 s, mostly oscillation") << 20.0;
        QTest::addRow("200 s, mostly noise") << 200.0;
    }
    void startReadAboveTheNoise()
    {
        QFETCH(double, seconds);
        const double M = 0.25, K = 12.1, b = 0.052, h = b / (2 * M), w = std::sqrt(K / M - h * h);
        const LabSeries s = synthetic(M, K, b, 0.03, 0, 0, 2, 0.05, int(seconds / 0.002), 0.002, 11);
        const OscillationEstimate e = estimateOscillation(s.t, s.y);
        QVERIFY2(std::abs(e.omega / w - 1) < 0.02, qPrintable(QString::number(e.omega)));
        QVERIFY2(std::abs(e.h / h - 1) < 0.3, qPrintable(QString::number(e.h)));
    }

    // A parameter the student fixes stays as typed; the others fit around it.
    void fixedParameterKept()
    {
        const LabSeries s = synthetic(1, 9, 0.2, 0.1, 0, 0, 0, 0.002, 800, 0.01, 7);
        FitRequest request;
        request.M = 1;
        request.free[FitOffset] = false;
        request.fixed[FitOffset] = 0;
        request.free[FitK] = false;
        request.fixed[FitK] = 9;
        const OscillationFit fit = fitOscillation(s, request);
        QVERIFY(!fit.refusal);
        QCOMPARE(fit.parameters[FitK].value, 9.0);
        QCOMPARE(fit.parameters[FitK].sigma, 0.0);
        QCOMPARE(fit.parameters[FitOffset].value, 0.0);
        QVERIFY(std::abs(fit.parameters[FitB].value - 0.2) < 2 * fit.parameters[FitB].sigma);
    }

    // Each sample was made from the model with seeded noise and a known truth
    // (tools/make-samples.py): read as a student reads it, fitted, and every
    // fitted value within two of its own uncertainties of the truth.
    void samplesRecoverTheirTruth_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("shift");
        QTest::addColumn<double>("M");
        QTest::addColumn<bool>("damped");
        QTest::addColumn<QList<double>>("truth"); // K, b, x0, xx0, offset
        QTest::addRow("phyphox, decimal comma")
            << "phyphox-acceleration-comma.csv" << "Acceleration z (m/s^2)" << int(MeasuredKind::Acceleration) << 1.0
            << 1.0 << 0.25 << true << QList<double>{12.1, 0.052, 0.03, 0.0, 0.0};
        QTest::addRow("phyphox, decimal point")
            << "phyphox-acceleration-point.csv" << "4" << int(MeasuredKind::Acceleration) << 1.0 << 1.0 << 0.25 << true
            << QList<double>{12.1, 0.052, 0.03, 0.0, 0.0};
        QTest::addRow("Tracker, cm, y up") << "tracker-position.txt" << "y" << int(MeasuredKind::Position) << 0.01
                                          << 0.0 << 0.25 << true << QList<double>{12.1, 0.052, -0.04, 0.05, -0.125};
        QTest::addRow("Vernier, case 1") << "vernier-position.txt" << "Position" << int(MeasuredKind::Position) << 1.0
                                        << 0.0 << 0.4 << false << QList<double>{9.87, 0.0, -0.05, 0.12, 0.6};
    }
    void samplesRecoverTheirTruth()
    {
        QFETCH(QString, file);
        QFETCH(QString, value);
        QFETCH(int, kind);
        QFETCH(double, scale);
        QFETCH(double, shift);
        QFETCH(double, M);
        QFETCH(bool, damped);
        QFETCH(QList<double>, truth);
        const LabRead read = readMeasurement(sample(file));
        QVERIFY(read.table);
        SeriesChoice choice;
        choice.value = value.toStdString();
        choice.kind = MeasuredKind(kind);
        choice.scale = scale;
        choice.shift = shift;
        const SeriesRead series = seriesOf(*read.table, choice);
        QVERIFY2(series.series, series.error ? series.error->text.c_str() : "");
        FitRequest request;
        request.M = M;
        request.damped = damped;
        const OscillationFit fit = fitOscillation(*series.series, request);
        QVERIFY2(!fit.refusal, fit.refusal ? fit.refusal->c_str() : "");
        for (int j = 0; j < FitCount; ++j) {
            const FitParameter &p = fit.parameters[size_t(j)];
            if (!p.free)
                continue;
            QVERIFY(p.sigma > 0);
            QVERIFY2(std::abs(p.value - truth[j]) <= 2 * p.sigma,
                     qPrintable(QString("%1 = %2 ± %3, truth %4")
                                    .arg(QString::fromStdString(fitNames()[size_t(j)]))
                                    .arg(p.value, 0, 'g', 6)
                                    .arg(p.sigma, 0, 'g', 3)
                                    .arg(truth[j])));
        }
        QVERIFY(fit.r2 > 0.9);
        QCOMPARE(fit.points, int(series.series->t.size()));
    }

    void refusedInsteadOfNumbers_data()
    {
        QTest::addColumn<int>("what");
        QTest::addColumn<QString>("message");
        QTest::addRow("a straight line") << 0 << QString::fromStdString(LabMessages::fitNoOscillation());
        QTest::addRow("too few points") << 1 << "Параметры не подобраны: точек 6, а нужно хотя бы 15.";
        QTest::addRow("no mass") << 2 << "Параметры не подобраны: масса груза M должна быть положительной.";
        QTest::addRow("damping lost in noise") << 3 << "Параметры не подобраны: погрешность b";
        QTest::addRow("every parameter fixed") << 4 << QString::fromStdString(LabMessages::fitNothingFree());
    }
    void refusedInsteadOfNumbers()
    {
        QFETCH(int, what);
        QFETCH(QString, message);
        LabSeries s;
        FitRequest request;
        switch (what) {
        case 0:
            for (int i = 0; i < 100; ++i) {
                s.t.push_back(i * 0.1);
                s.y.push_back(0.5 + 0.01 * i);
            }
            break;
        case 1: s = synthetic(1, 1, 0.1, 1, 0, 0, 0, 0, 6, 1.0); break;
        case 2:
            s = synthetic(1, 1, 0.1, 1, 0, 0, 0, 0, 100, 0.2);
            request.M = 0;
            break;
        case 4:
            s = synthetic(1, 9, 0.2, 0.1, 0, 0, 0, 0.002, 800, 0.01, 7);
            request.free.fill(false);
            request.fixed = {9, 0.2, 0.1, 0, 0};
            break;
        default:
            // Two periods of an undamped load under noise a tenth of its swing.
            s = synthetic(1, 4 * M_PI * M_PI, 0, 0.1, 0, 0, 0, 0.01, 200, 0.01, 3);
        }
        const OscillationFit fit = fitOscillation(s, request);
        QVERIFY(fit.refusal);
        QVERIFY2(QString::fromStdString(*fit.refusal).startsWith(message), fit.refusal->c_str());
    }

    // The phase portrait's velocity from measured positions: a sine's exact
    // at any sampling (the central difference's loss divided out), honest
    // under noise, and none where the span would leave the data.
    void velocityOfPositions_data()
    {
        QTest::addColumn<double>("dt");
        QTest::addColumn<double>("noise");
        QTest::addColumn<double>("tolerance"); // of the error's RMS, over the speed's amplitude
        QTest::addRow("dense, exact") << 0.002 << 0.0 << 1e-9;
        QTest::addRow("sparse, exact") << 0.09 << 0.0 << 1e-9;
        QTest::addRow("phone rate, noisy") << 0.01 << 0.001 << 0.06;
    }
    void velocityOfPositions()
    {
        QFETCH(double, dt);
        QFETCH(double, noise);
        QFETCH(double, tolerance);
        const double K = 12.1, M = 0.25, w = std::sqrt(K / M);
        const LabSeries s = synthetic(M, K, 0, 0.05, 0, 0, 0, noise, int(8 / dt), dt, 11);
        const std::vector<double> v = estimateVelocity(s.t, s.y, w);
        QCOMPARE(v.size(), s.t.size());
        QVERIFY(std::isnan(v.front()) && std::isnan(v.back()));
        const double amplitude = 0.05 * w, delta = 2 * M_PI / w / 20;
        int known = 0;
        double squares = 0;
        for (size_t i = 0; i < v.size(); ++i) {
            if (std::isnan(v[i])) {
                // Only where the span reaches past either end.
                QVERIFY(s.t[i] < delta + dt || s.t[i] > s.t.back() - delta - dt);
                continue;
            }
            ++known;
            const double error = (v[i] - motion(s.t[i], M, K, 0, 0.05, 0, 1)) / amplitude;
            squares += error * error;
        }
        QVERIFY(known > int(v.size()) * 9 / 10);
        const double rms = std::sqrt(squares / known);
        QVERIFY2(rms < tolerance, qPrintable(QString::number(rms)));
    }

    // Cases 3 and 4: a measured response gives K (and b) with M and F as
    // typed; exactly from exact amplitudes, within two uncertainties from the
    // noisy sample.
    void responseFitted_data()
    {
        QTest::addColumn<bool>("damped");
        QTest::addColumn<double>("b");
        QTest::addRow("case 3") << false << 0.0;
        QTest::addRow("case 4") << true << 0.4;
    }
    void responseFitted()
    {
        QFETCH(bool, damped);
        QFETCH(double, b);
        const double M = 2, F = 1.5, K = 9;
        LabSeries s;
        for (int i = 1; i <= 60; ++i) {
            const double w = 0.05 * i, d = K / M - w * w, h = b / (2 * M);
            s.t.push_back(w);
            s.y.push_back(std::abs(F) / std::sqrt(d * d + 4 * h * h * w * w));
            s.lines.push_back(i + 1);
        }
        const ResponseFit fit = fitResponse(s, M, F, damped);
        QVERIFY2(!fit.refusal, fit.refusal ? fit.refusal->c_str() : "");
        QVERIFY(std::abs(fit.K - K) < 1e-7);
        QVERIFY(std::abs(fit.b - b) < 1e-7);
        for (size_t i = 0; i < s.t.size(); i += 7)
            QVERIFY(std::abs(fit.at(s.t[i]) / s.y[i] - 1) < 1e-9);

        s.y[5] = 0;
        QCOMPARE(*fitResponse(s, M, F, damped).refusal, LabMessages::fitBadResponse(7));
    }

    void responseSampleRecoversItsTruth()
    {
        const LabRead read = readMeasurement(sample("response-case4.csv"));
        const SeriesRead series = seriesOf(*read.table, SeriesChoice{});
        QVERIFY(series.series);
        const ResponseFit fit = fitResponse(*series.series, 1, 2, true);
        QVERIFY2(!fit.refusal, fit.refusal ? fit.refusal->c_str() : "");
        QVERIFY2(std::abs(fit.K - 1.44) <= 2 * fit.sigmaK, qPrintable(QString("K = %1 ± %2").arg(fit.K).arg(fit.sigmaK)));
        QVERIFY2(std::abs(fit.b - 0.3) <= 2 * fit.sigmaB, qPrintable(QString("b = %1 ± %2").arg(fit.b).arg(fit.sigmaB)));
        QCOMPARE(fit.points, 45);
        QVERIFY(fit.r2 > 0.99);
    }

    // The fitted curve is the model's: at(t) reproduces the data it came from.
    void fittedCurveDrawsTheModel()
    {
        const LabSeries s = synthetic(0.5, 8, 0.1, 0.02, 0.1, 0.3, 2, 0, 300, 0.02);
        FitRequest request;
        request.M = 0.5;
        const OscillationFit fit = fitOscillation(s, request);
        QVERIFY(!fit.refusal);
        for (size_t i = 0; i < s.t.size(); i += 37)
            QVERIFY(std::abs(fit.at(s.t[i]) - s.y[i]) < 1e-9);
    }
};

QTEST_APPLESS_MAIN(TestLabFit)
#include "tst_labfit.moc"
