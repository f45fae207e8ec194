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

TEST_F(TConhecimentoFreteBOTest, CSTDoConhecimentoConformeOFinal)
{
    for (const QString &cst : {u"000"_s, u"020"_s, u"040"_s, u"060"_s})
        banco.Executa(u"INSERT INTO CST (CODTRIBUT) VALUES ('%1')"_s.arg(cst));
    const QString m = u"Para o código de CST com final \""_s;
    struct Caso
    {
        QString cst;
        double base;
        double aliquota;
        QString mensagem; // empty: passes
    } casos[] = {
        {u""_s, 100, 12, u"Código tributário não pode ficar em branco."_s},
        {u"099"_s, 100, 12, u"Código tributário não cadastrado."_s},
        {u"0"_s, 100, 0, m + u"00\" a alíquota de ICMS deve ser maior que zero."_s},
        {u"0"_s, 90, 12, m + u"00\" a base de ICMS deve ser igual a 100%."_s},
        {u"0"_s, 100, 12, {}},
        {u"020"_s, 100, 12, m + u"20\" a base de ICMS deve ser menor que 100%."_s},
        {u"020"_s, 0, 12, m + u"20\" a base de ICMS deve ser maior que zero."_s},
        {u"020"_s, 60, 12, {}},
        {u"040"_s, 0, 0, {}},
        {u"040"_s, 0, 17, m + u"40\" a alíquota de ICMS deve ser igual a zero."_s},
        {u"040"_s, 10, 0, m + u"40\" a base de ICMS deve ser igual a zero."_s},
        {u"060"_s, 33, 7, {}},
    };
    for (const Caso &caso : casos) {
        TConhecimentoFrete conhecimento;
        conhecimento.ICMS.CST = caso.cst;
        conhecimento.ICMS.BasePerc = caso.base;
        conhecimento.ICMS.Aliquota = caso.aliquota;
        QStringList mensagens;
        const bool passou =
            bo.ValidaCST(conhecimento, [&](const QString &pTexto) { mensagens << pTexto; });
        const QString rotulo = caso.cst + u" "_s + QString::number(caso.base);
        EXPECT_EQ(passou, caso.mensagem.isEmpty()) << rotulo.toStdString();
        EXPECT_EQ(mensagens, caso.mensagem.isEmpty() ? QStringList() : QStringList{caso.mensagem})
            << rotulo.toStdString();
    }
    TConhecimentoFrete curto;
    curto.ICMS.CST = u"0"_s;
    curto.ICMS.BasePerc = 90;
    EXPECT_FALSE(bo.ValidaCST(curto, nullptr)); // no callback: only the answer
    EXPECT_EQ(curto.ICMS.CST, u"000"_s);
}

TEST_F(TConhecimentoFreteBOTest, DocumentosEInscricaoDaTransportadora)
{
    struct Caso
    {
        QString pessoa, documento, inscricao, estado;
        bool cpfCnpj, inscricaoValida;
    } casos[] = {
        {u"J"_s, u"11222333000181"_s, u""_s, u"SP"_s, true, true},
        {u"J"_s, u"11222333000182"_s, u"ISENTO1"_s, u"SP"_s, false, false},
        {u"F"_s, u"11144477735"_s, u"QUALQUER"_s, u"SP"_s, true, true},
    };
    for (const Caso &caso : casos) {
        TTranspt t;
        t.Pessoa_fj = caso.pessoa;
        t.Cgccpf = caso.documento;
        t.Inscest = caso.inscricao;
        t.Estado = caso.estado;
        EXPECT_EQ(bo.ValidaCPFCNPJTransp(t), caso.cpfCnpj) << caso.documento.toStdString();
        EXPECT_EQ(bo.ValidaInscEstTranspt(t), caso.inscricaoValida) << caso.documento.toStdString();
    }
    EXPECT_FALSE(bo.RetornaTransportadora(u"9999"_s));
}

TEST_F(TConhecimentoFreteBOTest, ConhecimentoDigitadoCarregadoDaNota)
{
    EXPECT_TRUE(bo.CarregaDadosConhecimento(nullptr, nullptr));
    TNfentrc nf;
    nf.Numeroconhec = u"CF9"_s;
    nf.Ciffob = u"F"_s;
    nf.Freteconhec = 130;
    nf.CSTConhecimento = u"000"_s;
    nf.Aliqicmconhec = 12;
    nf.Sitfreteconhec = u"2"_s;
    nf.Cstpisfrete = u"50"_s;
    nf.Vlrparcfrete01 = 50;
    nf.Vlrparcfrete03 = 80;
    nf.Vencfrete03 = QDateTime(QDate(2026, 4, 1), QTime(0, 0));
    TConhecimentoFrete c;
    c.Pagamento.ColecaoParcelas.append(TParcelas());
    c.ICMS.BasePerc = 55;
    EXPECT_TRUE(bo.CarregaDadosConhecimento(&nf, &c));
    EXPECT_EQ(c.TipoFrete, tfFOB);
    EXPECT_EQ(c.Situacao, sfIsento);
    EXPECT_EQ(c.Valor, 130);
    EXPECT_EQ(c.ICMS.CST, u"000"_s);
    EXPECT_EQ(c.ICMS.BasePerc, 55); // untouched
    EXPECT_EQ(c.PIS.CST, u"50"_s);
    ASSERT_EQ(c.Pagamento.ColecaoParcelas.size(), 2);
    EXPECT_EQ(c.Pagamento.ColecaoParcelas[0].CodDocto, u"CF9-A"_s);
    EXPECT_EQ(c.Pagamento.ColecaoParcelas[1].CodDocto, u"CF9-C"_s);
    EXPECT_EQ(c.Pagamento.ColecaoParcelas[1].Valor, 80);
    EXPECT_EQ(c.Pagamento.ColecaoParcelas[1].DataVencimento.date(), QDate(2026, 4, 1));

    nf.Numeroconhec.clear();
    nf.Ciffob.clear();
    nf.Sitfreteconhec = u"x"_s;
    EXPECT_TRUE(bo.CarregaDadosConhecimento(&nf, &c));
    EXPECT_EQ(c.TipoFrete, tfCIF);
    EXPECT_EQ(c.Situacao, sfNenhum);
    EXPECT_TRUE(c.Pagamento.ColecaoParcelas[0].CodDocto.isEmpty());
}

TEST_F(TConhecimentoFreteBOTest, NotasQueLevamOMesmoConhecimento)
{
    auto nota = [&](const QString &pNumero, const QString &pFornec, const QString &pConhec) {
        banco.Executa(u"INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, CODTRANSPT, "
                      "NUMEROCONHEC) VALUES ('01', '%1', '%2', '0005', '%3')"_s.arg(
                          pNumero, pFornec, pConhec));
    };
    nota(u"1"_s, u"000001"_s, u"CF1"_s);
    nota(u"2"_s, u"000001"_s, u"CF1"_s);
    nota(u"3"_s, u"000002"_s, u"CF1"_s);
    nota(u"4"_s, u"000002"_s, u"CF2"_s);
    TConhecimentoFrete c;
    c.Transportadora.Codtranspt = u"0005"_s;
    c.Numero = u"CF1"_s;
    auto numeros = [&](const QString &pNum, const QString &pFornec) {
        QStringList n;
        if (const auto notas = bo.BuscaNotasConhecimento(c, pNum, pFornec))
            for (const TNfentrc &nf : *notas)
                n << nf.Numeronf.trimmed();
        n.sort();
        return n;
    };
    EXPECT_EQ(numeros({}, {}), QStringList({u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(numeros(u"1"_s, u"000001"_s), QStringList({u"2"_s, u"3"_s}));
    EXPECT_EQ(numeros(u"1"_s, {}), QStringList({u"2"_s, u"3"_s}));
    // Only the supplier: all of its invoices go.
    EXPECT_EQ(numeros({}, u"000001"_s), QStringList{u"3"_s});
    c.Numero = u"CF1'"_s; // bound: no invoice carries it
    EXPECT_TRUE(numeros({}, {}).isEmpty());
}
