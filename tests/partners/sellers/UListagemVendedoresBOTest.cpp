#include "partners/sellers/UListagemVendedoresBO.h"

#include "core/ui/MotorImpressaoTexto.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// Lays each text at its column of the current line, as the printer would.
class TMotorGravado : public TMotorImpressaoTexto
{
public:
    bool IniciaImpr(TFbConexao &) override { return true; }
    QString Sequencia(TEstiloImpressao) const override { return {}; }
    void ImprComo(const QString &) override {}
    void ImprString(const QString &, const QString &pTexto, bool pFimLinha, int pColuna) override
    {
        if (m_linha.size() < pColuna)
            m_linha = m_linha.leftJustified(pColuna);
        m_linha = m_linha.left(pColuna) + pTexto;
        if (pFimLinha) {
            linhas << m_linha;
            m_linha.clear();
        }
    }
    QStringList linhas;

private:
    QString m_linha;
};

TEST(TListagemVendedoresBOTest, RotaDesativadosECep)
{
    TBancoModelo banco;
    banco.Executa({u"DELETE FROM VENDEND"_s, u"DELETE FROM ROTAS"_s,
                   u"INSERT INTO ROTAS (CODROTA, NOMEROTA) VALUES ('00001', 'NORTE')"_s,
                   u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('90001', 'ALFA', 'SP')"_s,
                   u"INSERT INTO VENDEND (CODVENDEDOR, NOME, CODROTA, CODROTA2, CEP, CODCIDADE,"
                   u" COMISSAO, ATIVO) VALUES ('0001', 'ANA', '00009', '00001', '01310100',"
                   u" '90001', 1.5, 'S')"_s,
                   u"INSERT INTO VENDEND (CODVENDEDOR, NOME, CODROTA, ATIVO) VALUES"
                   u" ('0002', 'BIA', '00001', 'N')"_s,
                   u"INSERT INTO VENDEND (CODVENDEDOR, NOME, CODROTA, ATIVO) VALUES"
                   u" ('0003', 'CAIO', '00002', 'S')"_s});
    TListagemVendedoresBO bo(banco.Conexao());

    TMotorGravado todos;
    EXPECT_EQ(bo.Imprime(todos, QString(), true), 3);
    TMotorGravado ativos;
    EXPECT_EQ(bo.Imprime(ativos, QString(), false), 2);

    // The second route is the one chosen; a route not in ROTAS prints "-" as its name.
    TMotorGravado daRota;
    ASSERT_EQ(bo.Imprime(daRota, u"00001"_s, false), 1);
    ASSERT_EQ(daRota.linhas.size(), 3);
    EXPECT_EQ(daRota.linhas[0].left(5), u"0001 "_s);
    EXPECT_EQ(daRota.linhas[0].mid(131), u"00009"_s);
    EXPECT_EQ(daRota.linhas[1].left(4), u"ALFA"_s);
    EXPECT_EQ(daRota.linhas[1].mid(41, 9), u"01310-100"_s);
    EXPECT_EQ(daRota.linhas[1].mid(121, 3), u"1,5"_s);
    EXPECT_EQ(daRota.linhas[1].mid(131), u"-"_s);
    EXPECT_EQ(daRota.linhas[2], QString());
}

} // namespace
