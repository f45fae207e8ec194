#include "purchasing/ConhecimentoFreteBO.h"

#include "purchasing/EntradaProdutosBO.h"
#include "purchasing/model/UNotaEntrada.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ConsultaDeTeste.h"
#include "tests/support/PrintTo.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

/// CT-e 000000900 of carrier 000009 in branch 01 covering the keys given; CT-e 000000901 of the
/// same carrier covers key 1 too.
class TConhecimentoFreteBOTest : public ::testing::Test
{
protected:
    static QString chave(int pN) { return QString(43, u'0') + QString::number(pN); }

    void vinculo(int pCodigo, const QString &pCTe, int pChave, const QString &pNotaEntrada = {})
    {
        banco.Executa(u"INSERT INTO CHAVENFEVINCULADACTE_NFENTRCMAT (CODIGO, CODEMPRESA, "
                      "CODFORNEC, NUMERONF, CHAVEACESSO, MODELOCHAVE, NFENTRC_CODEMPRESA, "
                      "NFENTRC_CODFORNEC, NFENTRC_NUMERONF) VALUES (%1, '01', '000009', '%2', "
                      "'%3', '55', %4, %5, %6)"_s.arg(pCodigo)
                          .arg(pCTe, chave(pChave),
                               pNotaEntrada.isEmpty() ? u"NULL"_s : u"'01'"_s,
                               pNotaEntrada.isEmpty() ? u"NULL"_s : u"'000001'"_s,
                               pNotaEntrada.isEmpty() ? u"NULL"_s : u"'%1'"_s.arg(pNotaEntrada)));
    }
    void notaEntrada(const QString &pEmpresa, const QString &pNumero, int pChave)
    {
        banco.Executa(u"INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, CHAVENFE) VALUES "
                      "('%1', '%2', '000001', '%3')"_s.arg(pEmpresa, pNumero, chave(pChave)));
    }
    QStringList vinculos()
    {
        return linhasDe(banco.Conexao(),
                        u"SELECT CODIGO, COALESCE(NFENTRC_CODEMPRESA, ''), "
                        "COALESCE(NFENTRC_CODFORNEC, ''), COALESCE(NFENTRC_NUMERONF, '') "
                        "FROM CHAVENFEVINCULADACTE_NFENTRCMAT ORDER BY CODIGO"_s);
    }

    TBancoModelo banco;
    TConhecimentoFreteBO bo{banco.Conexao()};
};

} // namespace

TEST_F(TConhecimentoFreteBOTest, NotaDeEntradaPorChaveEmQualquerFilialOuPorCodigos)
{
    notaEntrada(u"02"_s, u"0000000007"_s, 1);
    const TEntradaProdutosBO entrada(banco.Conexao());
    const std::optional<TNfentrc> porChave = entrada.RetornaNfEntrc(chave(1));
    ASSERT_TRUE(porChave);
    EXPECT_EQ(porChave->Codempresa, u"02"_s);
    EXPECT_EQ(porChave->Numeronf, u"0000000007"_s);
    EXPECT_FALSE(entrada.RetornaNfEntrc(chave(2)));
    EXPECT_TRUE(entrada.RetornaNfEntrc(u"02"_s, u"0000000007"_s, u"000001"_s));
    EXPECT_FALSE(entrada.RetornaNfEntrc(u"01"_s, u"0000000007"_s, u"000001"_s));
}

TEST_F(TConhecimentoFreteBOTest, ConsultasDosVinculos)
{
    vinculo(1, u"000000900"_s, 1, u"0000000001"_s);
    vinculo(2, u"000000900"_s, 2);
    vinculo(3, u"000000901"_s, 1, u"0000000001"_s);
    // a quote in a value is a value, not SQL
    EXPECT_FALSE(bo.RetornaCTEsVinculadas(u"' OR '1' = '1"_s));
    EXPECT_FALSE(bo.RetornaCTEVinculada(chave(5)));
    ASSERT_TRUE(bo.RetornaCTEVinculada(chave(2)));
    EXPECT_EQ(bo.RetornaCTEVinculada(chave(2))->Codigo, 2);

    const auto codigos = [](const std::optional<TColChavenfevinculadacte_nfentrcmat> &pLista) {
        QList<int> c;
        for (const TChavenfevinculadacte_nfentrcmat &v : pLista.value_or(
                 TColChavenfevinculadacte_nfentrcmat()))
            c.append(v.Codigo);
        std::sort(c.begin(), c.end());
        return c;
    };
    EXPECT_EQ(codigos(bo.RetornaCTEsVinculadas(chave(1))), (QList<int>{1, 3}));
    EXPECT_EQ(codigos(bo.RetornaNfesVinculadaCTE(u"01"_s, u"000000900"_s, u"000009"_s)),
              (QList<int>{1, 2}));
    EXPECT_FALSE(bo.RetornaNfesVinculadaCTE(u"01"_s, u"000000900"_s, u"000001"_s));
    EXPECT_EQ(codigos(bo.RetornaCTesVinculadaNFE(u"01"_s, u"000001"_s, u"0000000001"_s)),
              (QList<int>{1, 3}));
    EXPECT_FALSE(bo.RetornaCTesVinculadaNFE(u"02"_s, u"000001"_s, u"0000000001"_s));
}

TEST_F(TConhecimentoFreteBOTest, RegistraEDesfazANotaQueRecebeuANFe)
{
    vinculo(1, u"000000900"_s, 1);
    vinculo(2, u"000000900"_s, 2, u"0000000002"_s);
    TChavenfevinculadacte_nfentrcmat v = *bo.RetornaCTEVinculada(chave(1));
    v.Nfentrc_codempresa = u"01"_s;
    v.Nfentrc_codfornec = u"000001"_s;
    v.Nfentrc_numeronf = u"0000000001"_s;
    EXPECT_TRUE(bo.AtualizaRelacaoCTE_NFe(v));
    EXPECT_EQ(vinculos(), (QStringList{u"1|01|000001|0000000001"_s,
                                       u"2|01|000001|0000000002"_s}));

    TNotaEntrada nota;
    nota.Filial = TFiliais();
    nota.Filial->Codempresa = u"01"_s;
    nota.Fornecedor.Codfornec = u"000001"_s;
    nota.Documento = u"0000000001"_s;
    EXPECT_TRUE(bo.CancelaVinculoNFeCTe(nota));
    // the row stays, only the invoice it named is gone
    EXPECT_EQ(vinculos(), (QStringList{u"1|||"_s, u"2|01|000001|0000000002"_s}));
    nota.Documento = u"0000000099"_s;
    EXPECT_TRUE(bo.CancelaVinculoNFeCTe(nota));
    EXPECT_EQ(vinculos().size(), 2);
}

TEST_F(TConhecimentoFreteBOTest, CTeCompletaQuandoTodasAsNFeForamRecebidas)
{
    TChavenfevinculadacte_nfentrcmat cte;
    cte.Codempresa = u"01"_s;
    cte.Codfornec = u"000009"_s;
    cte.Numeronf = u"000000900"_s;
    EXPECT_FALSE(bo.ValidaCTeCompleta(cte)); // no links

    vinculo(1, u"000000900"_s, 1);
    vinculo(2, u"000000900"_s, 2);
    notaEntrada(u"01"_s, u"0000000001"_s, 1);
    EXPECT_FALSE(bo.ValidaCTeCompleta(cte));
    notaEntrada(u"03"_s, u"0000000002"_s, 2); // received in another branch counts too
    EXPECT_TRUE(bo.ValidaCTeCompleta(cte));
}
