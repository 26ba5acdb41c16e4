/*
 * Runs typed or pasted text through format() and compares the result with what the field should
 * show. Letters come out in upper case, characters outside the alphabet are dropped, the first
 * eight left are kept, and a dash stands before the fifth.
 */
#include "account/account_number_formatter.h"
#include "support/test_class.h"

#include <QTest>

class AccountNumberFormatterTest : public QObject
{
    Q_OBJECT

private slots:
    void format_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");

        QTest::newRow("empty") << "" << "";
        QTest::newRow("four: no dash yet") << "k7m3" << "K7M3";
        QTest::newRow("five: dash after the fourth") << "k7m3x" << "K7M3-X";
        // The field's hint is a picture of the shape, not a number: its 9 is
        // outside the alphabet.
        QTest::newRow("hint in lower case with a space") << "k7m3 x9ya" << "K7M3-XYA";
        QTest::newRow("ten valid: the first eight") << "ABCDEFGHIJ" << "ABCD-EFGH";
        QTest::newRow("0, 1, 8 and 9 dropped") << "A0B1C8D9E2" << "ABCD-E2";
        QTest::newRow("own dash retyped") << "K7M3-XZYA" << "K7M3-XZYA";
        QTest::newRow("dash deleted") << "K7M3XZYA" << "K7M3-XZYA";
        // The label counts too: its letters are valid, so ACCTK7M3XYA is left after dropping, and
        // the cut at eight gives ACCT-K7M3.
        QTest::newRow("pasted with noise") << "  acct: k7m3-x9ya!\n" << "ACCT-K7M3";
        QTest::newRow("other scripts dropped") << "ключ k7m3" << "K7M3";
    }

    void format()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(AccountNumberFormatter::format(typed), shown);
    }
};

KORVEX_TEST_APPLESS_MAIN(AccountNumberFormatterTest)
#include "test_account_number_formatter.moc"
