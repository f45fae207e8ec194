#include "catalog/products/ULocalizacaoestoquefilialDao.h"

#include "catalog/products/UInformacaoDetalhada.h"
#include "catalog/products/ULocalProduto.h"
#include "catalog/products/URelacaoLocalizacaoProdutoDao.h"
#include "core/data/TCondicao.h"
#include "tests/catalog/products/ProdutoDeTeste.h"
#include "tests/support/ModalDeTeste.h"
#include "tests/support/PrintTo.h"
#include "tests/support/TMensagensGravadas.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTableWidget>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

class LocalizacaoTest : public TProdutoDeTeste
{
protected:
    void local(const QString &pEmpresa, int pId, int pPai, const QString &pDescricao,
               int pUltimo = 0, int pAtivo = 1)
    {
        executa(u"INSERT INTO LOCALIZACAOESTOQUEFILIAL (ID_LOCALIZACAO, CODEMPRESA, "
                "CODLOCALIZACAO, DESCRICAOENDERECO, ID_LOCALIZACAO_PAI, ATIVO, ULTIMONIVEL, "
                "ORDEMTREEVIEW) VALUES (%1, '%2', 'L1', '%3', %4, %5, %6, %7)"_s.arg(pId)
                    .arg(pEmpresa, pDescricao, pPai == 0 ? u"NULL"_s : QString::number(pPai))
                    .arg(pAtivo)
                    .arg(pUltimo)
                    .arg(10 - pId));
    }
    void relacao(const QString &pEmpresa, int pId, const QString &pCodProd,
                 const QString &pLocalizacao = u"GUARDADO"_s)
    {
        executa(u"INSERT INTO RELACAOLOCALIZACAOPRODUTO (CODEMPRESA, ID_LOCALIZACAO, CODPROD, "
                "CODGRADE, CODLOTE, USUARIO, LOCALIZACAO) VALUES ('%1', %2, '%3', '0000', '', "
                "'ADMIN', '%4')"_s.arg(pEmpresa)
                    .arg(pId)
                    .arg(pCodProd, pLocalizacao));
    }
    void arvore()
    {
        executa(u"INSERT INTO LOCPROD (CODLOCAL, DESCRICAO, APELIDO) VALUES ('L1', 'DEPOSITO', "
                "'DEP')"_s);
        local(u"01"_s, 1, 0, u"DEPOSITO"_s);
        local(u"01"_s, 2, 1, u"CORREDOR A"_s);
        local(u"01"_s, 3, 2, u"PRATELEIRA 7"_s, 1);
        // The same numbers in another branch describe other places.
        local(u"02"_s, 1, 0, u"LOJA"_s);
        local(u"02"_s, 2, 1, u"VITRINE"_s);
        local(u"02"_s, 3, 1, u"BALCAO"_s, 1);
    }
    TMensagensGravadas mensagens;
};

TEST_F(LocalizacaoTest, EnderecoFormatadoNaFilialDaLocalizacao)
{
    arvore();
    TLocalizacaoestoquefilialDao dao(conexao());
    EXPECT_EQ(dao.RetornaEnderecoFormatado(3, u"01"_s), u"DEPOSITO > CORREDOR A > PRATELEIRA 7"_s);
    EXPECT_EQ(dao.RetornaEnderecoFormatado(3, u"02"_s), u"LOJA > BALCAO"_s);
    EXPECT_EQ(dao.RetornaEnderecoFormatado(1, u"01"_s), u"DEPOSITO"_s);
    EXPECT_EQ(dao.RetornaEnderecoFormatado(9, u"01"_s), QString());
    // A parent loop in the data ends the walk.
    executa(u"UPDATE LOCALIZACAOESTOQUEFILIAL SET ID_LOCALIZACAO_PAI = 3 WHERE CODEMPRESA = '02' "
            "AND ID_LOCALIZACAO = 1"_s);
    EXPECT_EQ(dao.RetornaEnderecoFormatado(3, u"02"_s), u"LOJA > BALCAO"_s);
}

TEST_F(LocalizacaoTest, EnderecoCurtoCortaACinquenta)
{
    EXPECT_EQ(TFrmLocalProduto::EnderecoCurto(QString(49, u'A')), QString(49, u'A'));
    EXPECT_EQ(TFrmLocalProduto::EnderecoCurto(QString(50, u'A')), QString(47, u'A') + u"..."_s);
}

TEST_F(LocalizacaoTest, OrdemListaEAtualizacaoPorChave)
{
    arvore();
    TLocalizacaoestoquefilialDao dao(conexao());
    const std::optional<TColLocalizacaoestoquefilial> lidas = dao.RetornaLista(
        TCondicao(u"CODEMPRESA = :E ORDER BY ID_LOCALIZACAO DESC"_s).Valor(u"E"_s, u"01"_s));
    ASSERT_TRUE(lidas.has_value());
    ASSERT_EQ(lidas->size(), 3);
    EXPECT_TRUE(lidas->at(0).vGravado);
    EXPECT_TRUE(dao.AtualizaOrdemTreeView(&*lidas));
    EXPECT_FALSE(dao.AtualizaOrdemTreeView(nullptr));
    EXPECT_EQ(consulta(u"SELECT ID_LOCALIZACAO, ORDEMTREEVIEW FROM LOCALIZACAOESTOQUEFILIAL "
                       "WHERE CODEMPRESA = '01' ORDER BY ID_LOCALIZACAO"_s),
              (QStringList{u"1|3"_s, u"2|2"_s, u"3|1"_s}));

    TColLocalizacaoestoquefilial alterada;
    alterada.Adiciona(lidas->at(0));
    alterada[0].Observacao = u"SÓ ESTA"_s;
    EXPECT_TRUE(dao.AtualizaLista(alterada));
    EXPECT_EQ(consulta(u"SELECT CODEMPRESA, ID_LOCALIZACAO FROM LOCALIZACAOESTOQUEFILIAL WHERE "
                       "OBSERVACAO = 'SÓ ESTA'"_s),
              QStringList{u"01|3"_s});

    TColLocalizacaoestoquefilial duplas;
    duplas.Adiciona(lidas->at(0));
    duplas.Adiciona(lidas->at(0));
    duplas.Deleta(&lidas->at(0), true);
    EXPECT_EQ(duplas.at(0).vStatus, 1);
    EXPECT_EQ(duplas.at(1).vStatus, 1);
    duplas.Deleta(&lidas->at(0), false);
    EXPECT_EQ(duplas.size(), 1);
    duplas.Deleta(nullptr, false);
    EXPECT_EQ(duplas.size(), 1);
}

TEST_F(LocalizacaoTest, LocaisComProdutosEscolhemOUltimoNivel)
{
    arvore();
    produto(u"000001"_s);
    relacao(u"01"_s, 3, u"000001"_s);
    TLocalizacaoestoquefilialDao dao(conexao());
    const TCondicao filial01 =
        TCondicao(u"LOCALIZACAOESTOQUEFILIAL.CODEMPRESA = :E"_s).Valor(u"E"_s, u"01"_s);
    const auto comProdutos = dao.RetornaListaComProdutos(filial01, 0);
    ASSERT_TRUE(comProdutos.has_value());
    EXPECT_EQ(comProdutos->size(), 3);
    EXPECT_EQ(comProdutos->at(2).vApelidoLocalizacao, u"DEP"_s);
    ASSERT_EQ(comProdutos->at(2).vRelacaoDeProdutos.size(), 1);
    EXPECT_EQ(comProdutos->at(2).vRelacaoDeProdutos.at(0).vDescProd, u"PRODUTO 000001"_s);
    EXPECT_EQ(comProdutos->at(2).vRelacaoDeProdutos.at(0).vDescGrade, u"GRADE PADRÃO"_s);

    const TCondicao filial02 =
        TCondicao(u"LOCALIZACAOESTOQUEFILIAL.CODEMPRESA = :E"_s).Valor(u"E"_s, u"02"_s);
    EXPECT_EQ(dao.RetornaListaComProdutos(filial02, 0)->size(), 2); // the empty bin is left out
    EXPECT_EQ(dao.RetornaListaComProdutos(filial02, 1)->size(), 3);

    int maximo = 0, passos = 0;
    const TProgressoLocalizacao progresso{[&](int m) { maximo = m; }, [&] { ++passos; }};
    const auto estruturada = dao.RetornaListaEstruturada(filial02, 2, false, &progresso, true);
    ASSERT_TRUE(estruturada.has_value());
    EXPECT_EQ(maximo, 6);
    EXPECT_EQ(passos, 3);
    ASSERT_EQ(estruturada->size(), 2);
    EXPECT_EQ(estruturada->at(0).first, u"0"_s);
    EXPECT_EQ(estruturada->at(1).first, u"1"_s);
    // Siblings in tree order (ORDEMTREEVIEW 10 - number): 3 before 2.
    EXPECT_EQ(estruturada->at(1).second.at(0).Id_Localizacao, 3);

    const auto primeira = TRelacaoLocalizacaoProdutoDao(conexao()).RetornaOrdemImpressao(
        TCondicao(u"CODPROD = :P ORDER BY ID_LOCALIZACAO"_s).Valor(u"P"_s, u"000001"_s));
    ASSERT_TRUE(primeira.has_value());
    EXPECT_EQ(primeira->Id_Localizacao, 3);
}

TEST_F(LocalizacaoTest, JanelaMostraEnderecosEContagem)
{
    arvore();
    produto(u"000001"_s);
    local(u"01"_s, 4, 3, QString(40, u'X'), 1, 0);
    relacao(u"01"_s, 3, u"000001"_s);
    QString rotulo, status, celula, detalhe;
    QColor cor;
    aoAbrirModal([&](QDialog &janela) {
        rotulo = janela.findChild<QLabel *>(u"lbProduto"_s)->text();
        status = janela.findChild<QStatusBar *>(u"StatusBar"_s)->currentMessage();
        auto *grade = janela.findChild<QTableWidget *>(u"grdLocalizacoes"_s);
        celula = grade->item(0, 3)->text();
        janela.reject();
    });
    TFrmLocalProduto::MostraLocalizacoes(conexao(), u"01"_s, u"000001"_s);
    EXPECT_EQ(rotulo, u"Produto: 000001 -  PRODUTO 000001"_s);
    EXPECT_EQ(status, u"Produto em 1 localização"_s);
    EXPECT_EQ(celula, u"DEPOSITO > CORREDOR A > PRATELEIRA 7"_s);

    relacao(u"01"_s, 4, u"000001"_s);
    aoAbrirModal([&](QDialog &janela) {
        status = janela.findChild<QStatusBar *>(u"StatusBar"_s)->currentMessage();
        auto *grade = janela.findChild<QTableWidget *>(u"grdLocalizacoes"_s);
        grade->sortItems(0);
        const int linha = grade->item(0, 3)->text().endsWith(u"..."_s) ? 0 : 1;
        celula = grade->item(linha, 3)->text();
        cor = grade->item(linha, 0)->foreground().color();
        aoAbrirModal([&](QDialog &informacao) {
            detalhe = informacao.findChild<QPlainTextEdit *>(u"memDadosAdic"_s)->toPlainText();
            informacao.reject();
        });
        emit grade->cellDoubleClicked(linha, 3);
        janela.reject();
    });
    TFrmLocalProduto::MostraLocalizacoes(conexao(), u"01"_s, u"000001"_s);
    EXPECT_EQ(status, u"Produto em 2 localizações"_s);
    EXPECT_EQ(celula, (u"DEPOSITO > CORREDOR A > PRATELEIRA 7 > "_s + QString(40, u'X')).left(47)
                          + u"..."_s);
    EXPECT_EQ(cor, QColor(233, 64, 54)); // a deactivated location
    EXPECT_EQ(detalhe,
              u"Localização: DEPOSITO > CORREDOR A > PRATELEIRA 7 > "_s + QString(40, u'X'));

    aoAbrirModal([&](QDialog &janela) {
        rotulo = janela.findChild<QLabel *>(u"lbProduto"_s)->text();
        janela.reject();
    });
    TFrmLocalProduto::MostraLocalizacoes(conexao(), u"01"_s, u"000009"_s);
    EXPECT_EQ(rotulo, u"Não existe localização(ões) para o produto selecionado"_s);
}

TEST(TInformacaoDetalhadaTest, LinhasNaOrdemERodaDoMouseSoEnquantoAberta)
{
    QWidget alvo;
    int rodas = 0;
    class TContaRodas : public QObject
    {
    public:
        explicit TContaRodas(int &pContador)
            : m_contador(pContador)
        {}
        bool eventFilter(QObject *, QEvent *pEvento) override
        {
            if (pEvento->type() == QEvent::Wheel)
                ++m_contador;
            return false;
        }
        int &m_contador;
    } contador(rodas);
    alvo.installEventFilter(&contador);
    const auto roda = [&] {
        QWheelEvent evento(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&alvo, &evento);
    };
    {
        TInformacaoDetalhada janela;
        janela.AdicionaInformacao(u"Localização"_s, u"A > B"_s);
        janela.AdicionaInformacao(u"Obs"_s, u"segunda"_s);
        EXPECT_EQ(janela.memDadosAdic->toPlainText(), u"Localização: A > B\nObs: segunda"_s);
        roda();
        EXPECT_EQ(rodas, 0);
    }
    roda();
    EXPECT_EQ(rodas, 1);
}

} // namespace
