#include "core/util/Util.InfoMaquina.h"

#include "tests/support/PastaTemporaria.h"
#include "tests/support/PrintTo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TInfoMaquinaTest, SerialDoPrimeiroDiscoQueInforma)
{
    TPastaTemporaria pasta;
    const QString raiz = pasta.Caminho() + u"/block"_s;
    const auto arquivo = [&](const QString &pCaminho, const QByteArray &pConteudo) {
        QDir().mkpath(QFileInfo(raiz + u'/' + pCaminho).path());
        QFile saida(raiz + u'/' + pCaminho);
        ASSERT_TRUE(saida.open(QIODevice::WriteOnly));
        saida.write(pConteudo);
    };
    EXPECT_TRUE(TInfoMaquina::SerialDisco(raiz).isEmpty());
    arquivo(u"loop0/serial"_s, "LOOP");
    arquivo(u"sda/device/model"_s, "DISCO");
    // A SATA disk tells its serial in the unit serial number page.
    arquivo(u"sdb/device/vpd_pg80"_s, QByteArray("\x00\x80\x00\x0c", 4) + "  WD-123456 ");
    arquivo(u"vda/serial"_s, "VIRT-9");
    EXPECT_EQ(TInfoMaquina::SerialDisco(raiz), u"WD-123456"_s);
    EXPECT_LE(TInfoMaquina::get().NomeMaquina().size(), 15);
}
