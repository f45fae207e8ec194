#include "purchasing/AjustaIcmsSt.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TFuncoesBD.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Numeros.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "purchasing/model/ClassCalculoIcmsST.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QLocale g_brasilAjustaIcmsSt(QLocale::Portuguese, QLocale::Brazil);

QString doisDecimaisAjustaIcmsSt(double pValor)
{
    return g_brasilAjustaIcmsSt.toString(pValor, 'f', 2);
}

qint64 centavosAjustaIcmsSt(double pValor)
{
    return std::llround(pValor * 100.0);
}

QLineEdit *totalAjustaIcmsSt(const QString &pNome, QWidget *pPai)
{
    auto *campo = new QLineEdit(pPai);
    campo->setObjectName(pNome);
    campo->setReadOnly(true);
    return campo;
}

/// The new ST value is typed with digits, comma and point only, and no more once the text
/// has passed 15 characters; Enter commits it and goes on to the next row.
class TEdicaoNovoVlrStAjustaIcmsSt : public QStyledItemDelegate
{
public:
    TEdicaoNovoVlrStAjustaIcmsSt(QObject *pPai, std::function<void()> pAoEnter)
        : QStyledItemDelegate(pPai)
        , vAoEnter(std::move(pAoEnter))
    {
    }

protected:
    bool eventFilter(QObject *pEditor, QEvent *pEvento) override
    {
        auto *edit = qobject_cast<QLineEdit *>(pEditor);
        if (!edit || pEvento->type() != QEvent::KeyPress)
            return QStyledItemDelegate::eventFilter(pEditor, pEvento);
        const auto *tecla = static_cast<QKeyEvent *>(pEvento);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            emit commitData(edit);
            emit closeEditor(edit, QAbstractItemDelegate::NoHint);
            vAoEnter();
            return true;
        }
        // backspace always passes, so that a full field can still be corrected
        if (tecla->key() == Qt::Key_Backspace || tecla->text().isEmpty()
            || !tecla->text().at(0).isPrint())
            return QStyledItemDelegate::eventFilter(pEditor, pEvento);
        const QChar c = tecla->text().at(0);
        const bool aceito = (c.isDigit() || c == u',' || c == u'.') && edit->text().size() <= 15;
        return aceito ? QStyledItemDelegate::eventFilter(pEditor, pEvento) : true;
    }

private:
    std::function<void()> vAoEnter;
};

} // namespace

void TListaDadosItens::Altera(const TDadosItens &pProduto)
{
    if (!MAltera)
        return;
    for (TDadosItens &item : *this)
        if (item.MCodProduto == pProduto.MCodProduto) {
            item.MValorST = pProduto.MValorST;
            return;
        }
}

double TListaDadosItens::SomaST() const
{
    double soma = 0.0;
    for (const TDadosItens &item : *this)
        soma += item.MValorST;
    return soma;
}

double TFAltVlrsIcmsST::FCalculaNovoLucro(double pBaseCalculo, double pLucroSt, double pIcms,
                                          double pIcmsSt, double pNovoVlrSt)
{
    const double novo = funcoes::ArredondaDecimais(2, pNovoVlrSt);
    const double divisor = pIcms + pIcmsSt;
    if (divisor == 0.0)
        return 0.0;
    const double lucro = (pBaseCalculo + pLucroSt) * (pIcms + novo) / divisor - pBaseCalculo;
    return std::isfinite(lucro) ? funcoes::ArredondaDecimais(4, lucro) : 0.0;
}

double TFAltVlrsIcmsST::TLinha::NovoLucro() const
{
    return FCalculaNovoLucro(BaseCalculo, LucroSt, Icms, IcmsSt, NovoVlrSt);
}

void TFAltVlrsIcmsST::Abrir(QWidget *AOwner, TFbConexao &Conexao, const QString &VpCodEmpresa,
                            const QString &VpCodFornec, const QString &VpNumeroNF,
                            bool VpControlaGrade)
{
    if (AOwner)
        if (auto *aberta = AOwner->findChild<TFAltVlrsIcmsST *>(u"FAltVlrsIcmsST"_s,
                                                                Qt::FindDirectChildrenOnly)) {
            aberta->show();
            aberta->raise();
            return;
        }
    auto *tela = new TFAltVlrsIcmsST(AOwner, Conexao,
                                     {VpCodEmpresa, VpCodFornec, VpNumeroNF, VpControlaGrade});
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->exec();
}

TFAltVlrsIcmsST::TFAltVlrsIcmsST(QWidget *AOwner, TFbConexao &Conexao, const TDadosNota &VpDadosNf)
    : QDialog(AOwner)
    , vConexao(Conexao)
    , vDadosNf(VpDadosNf)
{
    setObjectName(u"FAltVlrsIcmsST"_s);
    setWindowTitle(u"Alteração de Valores de ICMS ST"_s);
    grdItens = new QTableWidget(0, 7, this);
    grdItens->setObjectName(u"grdItens"_s);
    grdItens->setHorizontalHeaderLabels({u"Código"_s, u"Descrição"_s, u"Base de cálculo"_s,
                                         u"Lucro atual"_s, u"Icms St"_s, u"Novo valor St"_s,
                                         u"Novo lucro"_s});
    grdItens->setColumnHidden(colDescricao, true);
    edtIcmsStNota1 = totalAjustaIcmsSt(u"edtIcmsStNota1"_s, this);
    edtIcmsStCalculado = totalAjustaIcmsSt(u"edtIcmsStCalculado"_s, this);
    edtDiferenca1 = totalAjustaIcmsSt(u"edtDiferenca1"_s, this);
    edtIcmsStNota2 = totalAjustaIcmsSt(u"edtIcmsStNota2"_s, this);
    edtIcmsStAjustado = totalAjustaIcmsSt(u"edtIcmsStAjustado"_s, this);
    edtDiferenca2 = totalAjustaIcmsSt(u"edtDiferenca2"_s, this);
    btnConfirmar = new QPushButton(u"&Confirmar"_s, this);
    btnConfirmar->setObjectName(u"btnConfirmar"_s);
    btnSair = new QPushButton(u"&Sair"_s, this);
    btnSair->setObjectName(u"btnSair"_s);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grdItens);
    const auto linha = [&](std::initializer_list<std::pair<QString, QLineEdit *>> pCampos) {
        auto *l = new QHBoxLayout;
        for (const auto &[rotulo, campo] : pCampos) {
            l->addWidget(new QLabel(rotulo, this));
            l->addWidget(campo);
        }
        layout->addLayout(l);
    };
    linha({{u"Icms St da nota"_s, edtIcmsStNota1},
           {u"Icms St calculado"_s, edtIcmsStCalculado},
           {u"Diferença"_s, edtDiferenca1}});
    linha({{u"Icms St da nota"_s, edtIcmsStNota2},
           {u"Icms St após ajuste"_s, edtIcmsStAjustado},
           {u"Diferença"_s, edtDiferenca2}});
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {btnConfirmar, btnSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);
    grdItens->setItemDelegateForColumn(
        colNovoVlrSt, new TEdicaoNovoVlrStAjustaIcmsSt(grdItens, [this] { proximaLinha(); }));
    grdItens->installEventFilter(this);
    connect(grdItens, &QTableWidget::cellChanged, this, &TFAltVlrsIcmsST::aoEditar);
    connect(btnConfirmar, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { btnConfirmarClick(); }); });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    PCarregaDados();
}

void TFAltVlrsIcmsST::PCarregaDados()
{
    vLista.clear();
    vLista.PodeAlterar(false); // the rows appended now are no edits
    vLinhas.clear();
    TQueryBdeDbExpress cab(vConexao);
    cab.SQL(u"SELECT N.ICMSUBSTIT, N.DESCVLRNF, N.DESCPERC, N.DESCONTOABATEICMS, N.TOTALNF, "
            "C.DESCONTOREDUZBASEIPI, N.FRETENF, N.ENCNAOTRIBUT, N.ENCARGOS, "
            "N.ALIQICMSENCARGOS, N.ALIQICMFRETENF, N.BASEICMFRETENF, N.TOTALIPI, N.CODOPER, "
            "N.FRETEINCIDEICMS AS FRETEINCIDEICMSNF, C.FRETEINCIDEICMS, N.ENCARGOSINCIDEMICMS "
            "FROM NFENTRC N LEFT JOIN CDOPERC C ON C.CODOPER = N.CODOPER "
            "WHERE N.CODEMPRESA = :CODEMPRESA AND N.CODFORNEC = :CODFORNEC "
            "AND N.NUMERONF = :NUMERONF"_s);
    cab.ParamByName(u"CODEMPRESA"_s).AsString(vDadosNf.MCodEmpresa);
    cab.ParamByName(u"CODFORNEC"_s).AsString(vDadosNf.MCodFornec);
    cab.ParamByName(u"NUMERONF"_s).AsString(vDadosNf.MNumeroNf);
    cab.Open();
    const auto num = [](const TQueryBdeDbExpress &q, const QString &c) {
        return q.FieldByName(c).IsNull() ? 0.0 : q.FieldByName(c).AsFloat();
    };
    const auto txt = [](const TQueryBdeDbExpress &q, const QString &c) {
        return q.FieldByName(c).IsNull() ? QString() : q.FieldByName(c).AsString().trimmed();
    };
    const bool temCabecalho = !cab.Eof();
    vIcmsStNota = temCabecalho ? num(cab, u"ICMSUBSTIT"_s) : 0.0;

    if (temCabecalho) {
        const bool freteNaNota = TFuncoesBD::ExisteCampo(vConexao, u"NFENTRC"_s,
                                                         u"FRETEINCIDEICMS"_s);
        TQueryBdeDbExpress itens(vConexao);
        itens.SQL(u"SELECT I.CODPROD, P.DESCRICAO, I.BASEST, I.LUCROSUBSTRIB, I.VALORSUBSTRIB, "
                  "I.BASEICM, I.ALIQINTERNAST, I.ALIQICM, I.PRECONF, I.ALIQIPI, I.TIPOFISC, "
                  "I.DESCVLR, SUM(I.QUANTIDADE) AS QUANTIDADE FROM NFENTRI I "
                  "LEFT JOIN PRODUTO P ON P.CODPROD = I.CODPROD "
                  "WHERE I.CODEMPRESA = :CODEMPRESA AND I.CODFORNEC = :CODFORNEC "
                  "AND I.NUMERONF = :NUMERONF AND I.SUBSTRIB = 'S' "
                  "GROUP BY I.CODPROD, P.DESCRICAO, I.BASEST, I.LUCROSUBSTRIB, I.VALORSUBSTRIB, "
                  "I.BASEICM, I.ALIQINTERNAST, I.ALIQICM, I.PRECONF, I.ALIQIPI, I.TIPOFISC, "
                  "I.DESCVLR"_s);
        itens.ParamByName(u"CODEMPRESA"_s).AsString(vDadosNf.MCodEmpresa);
        itens.ParamByName(u"CODFORNEC"_s).AsString(vDadosNf.MCodFornec);
        itens.ParamByName(u"NUMERONF"_s).AsString(vDadosNf.MNumeroNf);
        itens.Open();
        const bool descontoAbate = txt(cab, u"DESCONTOABATEICMS"_s) == u"S"_s;
        for (; !itens.Eof(); itens.Next()) {
            const TTipoFiscal tipoFiscal =
                TCalculoIcmsST::FConverteTipoFiscal(txt(itens, u"TIPOFISC"_s));
            const double quantidade = num(itens, u"QUANTIDADE"_s);
            const double precoNf = num(itens, u"PRECONF"_s);
            const double descVlr = num(itens, u"DESCVLR"_s);
            TParametrosIpiParaIcmsSTEntrada ipi;
            ipi.TipoFiscal = tipoFiscal;
            ipi.Quantidade = quantidade;
            ipi.PrecoNF = precoNf;
            ipi.DescontoItem = descVlr;
            ipi.DescontoPercItem = num(cab, u"DESCPERC"_s);
            ipi.AliquotaIpi = num(itens, u"ALIQIPI"_s);
            ipi.DescontoReduzBaseIPI = txt(cab, u"DESCONTOREDUZBASEIPI"_s) == u"S"_s;
            const double valorIpi = TCalculoIcmsST::FCalculaIpiParaIcmsSTEntrada(ipi);

            TParametrosRateioIcmsSTEntrada rateio;
            rateio.TotalNota = num(cab, u"TOTALNF"_s);
            rateio.ValorIcmsST = num(cab, u"ICMSUBSTIT"_s);
            rateio.FreteNota = num(cab, u"FRETENF"_s);
            rateio.EncargosNaoTributados = num(cab, u"ENCNAOTRIBUT"_s);
            rateio.Encargos = num(cab, u"ENCARGOS"_s);
            rateio.DescontoValorNF = num(cab, u"DESCVLRNF"_s);
            rateio.PrecoNf = precoNf;
            rateio.QuantidadeItem = quantidade;
            rateio.DescontoItem = descVlr;
            rateio.DescontoPercItem = num(cab, u"DESCPERC"_s);
            rateio.ValorIpiItem = valorIpi;
            rateio.DescontoBaseIcmsST = descontoAbate;
            const double parte = funcoes::ArredondaMascara(
                4, TCalculoIcmsST::FRateioIcmsSTEntrada(rateio));
            const double parteNota =
                TCalculoIcmsST::FRateioNFEntrada(rateio, num(cab, u"TOTALIPI"_s));

            TParametrosIcmsSTEntrada credito;
            credito.Quantidade = quantidade;
            credito.PrecoNF = precoNf;
            credito.DescontoValorTotalItem =
                descVlr
                + (quantidade > 0 ? num(cab, u"DESCVLRNF"_s) * parteNota / quantidade : 0.0);
            credito.DescontoPercantualTotalItem = num(cab, u"DESCPERC"_s);
            credito.AliquotaIPI = num(itens, u"ALIQIPI"_s);
            credito.AliquotaIcms = num(itens, u"ALIQICM"_s);
            credito.AliquotaIcmsFrete = num(cab, u"ALIQICMFRETENF"_s);
            credito.ValorBaseIcmsFrete = num(cab, u"BASEICMFRETENF"_s);
            credito.BaseIcms = num(itens, u"BASEICM"_s);
            credito.TipoFiscal = tipoFiscal;
            credito.AliquotaIcmsEncargos = num(cab, u"ALIQICMSENCARGOS"_s);
            credito.ValorEncargos = num(cab, u"ENCARGOS"_s);
            credito.PercentualRateio = parte;
            credito.DescontoAbateIcms = descontoAbate;
            credito.FreteIncideIcms = freteNaNota
                ? std::lround(num(cab, u"FRETEINCIDEICMSNF"_s)) == 1
                    && num(cab, u"FRETENF"_s) > 0
                : txt(cab, u"FRETEINCIDEICMS"_s) == u"S"_s;

            TLinha l;
            l.Codigo = txt(itens, u"CODPROD"_s);
            l.Descricao = txt(itens, u"DESCRICAO"_s);
            l.BaseCalculo = num(itens, u"BASEST"_s);
            l.LucroSt = num(itens, u"LUCROSUBSTRIB"_s);
            l.IcmsSt = num(itens, u"VALORSUBSTRIB"_s);
            l.Icms = TCalculoIcmsST::FCalculaCreditoIcmsSTEntrada(credito);
            l.AliqIcmsSt = num(itens, u"ALIQINTERNAST"_s);
            l.NovoVlrSt = l.IcmsSt;
            vLinhas.append(l);
            vLista.Adiciona({l.Codigo, l.IcmsSt});
        }
    }
    vPreenchendo = true;
    grdItens->setRowCount(static_cast<int>(vLinhas.size()));
    for (int i = 0; i < vLinhas.size(); ++i)
        mostraLinha(i);
    vPreenchendo = false;
    double calculado = 0.0;
    for (const TLinha &l : vLinhas)
        calculado += l.IcmsSt;
    edtIcmsStNota1->setText(doisDecimaisAjustaIcmsSt(vIcmsStNota));
    edtIcmsStNota2->setText(doisDecimaisAjustaIcmsSt(vIcmsStNota));
    edtIcmsStCalculado->setText(doisDecimaisAjustaIcmsSt(calculado));
    edtDiferenca1->setText(doisDecimaisAjustaIcmsSt(std::fabs(vIcmsStNota - calculado)));
    atualizaTotais();
}

void TFAltVlrsIcmsST::mostraLinha(int pLinha)
{
    const TLinha &l = vLinhas.at(pLinha);
    const auto celula = [&](int pColuna, const QString &pTexto, bool pEditavel) {
        auto *item = new QTableWidgetItem(pTexto);
        if (!pEditavel)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        grdItens->setItem(pLinha, pColuna, item);
    };
    const QLocale &br = g_brasilAjustaIcmsSt;
    celula(colCodigo, l.Codigo, false);
    celula(colDescricao, l.Descricao, false);
    celula(colBase, br.toString(l.BaseCalculo, 'f', 2), false);
    celula(colLucro, br.toString(l.LucroSt, 'f', 4), false);
    celula(colIcmsSt, br.toString(l.IcmsSt, 'f', 2), false);
    celula(colNovoVlrSt, br.toString(l.NovoVlrSt, 'f', 2), true);
    celula(colNovoLucro, br.toString(l.NovoLucro(), 'f', 4), false);
}

void TFAltVlrsIcmsST::atualizaTotais()
{
    const double ajustado = vLista.SomaST();
    edtIcmsStAjustado->setText(doisDecimaisAjustaIcmsSt(ajustado));
    edtDiferenca2->setText(doisDecimaisAjustaIcmsSt(std::fabs(vIcmsStNota - ajustado)));
}

void TFAltVlrsIcmsST::aoEditar(int pLinha, int pColuna)
{
    if (vPreenchendo || pColuna != colNovoVlrSt || pLinha < 0 || pLinha >= vLinhas.size())
        return;
    TLinha &l = vLinhas[pLinha];
    bool ok = false;
    QString texto = grdItens->item(pLinha, pColuna)->text().trimmed();
    if (texto.contains(u',') && texto.contains(u'.'))
        texto.remove(u'.');
    const double valor = g_brasilAjustaIcmsSt.toDouble(texto.replace(u'.', u','), &ok);
    l.NovoVlrSt = ok ? valor : 0.0;
    vLista.Altera({l.Codigo, funcoes::ArredondaDecimais(2, l.NovoVlrSt)});
    vPreenchendo = true;
    grdItens->item(pLinha, colNovoLucro)
        ->setText(g_brasilAjustaIcmsSt.toString(l.NovoLucro(), 'f', 4));
    vPreenchendo = false;
    atualizaTotais();
}

void TFAltVlrsIcmsST::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    vLista.PodeAlterar(true);
    TThreadDataAnalyticsRest::EnviaRotina(u"AjustaIcmsSt"_s, windowTitle());
}

bool TFAltVlrsIcmsST::FValidaAjustes()
{
    for (const TLinha &l : vLinhas)
        if (l.NovoLucro() < 0) {
            TMessageUtil::Alerta(u"O produto de código "_s + l.Codigo
                                 + u" não pode ter lucro negativo."_s);
            return false;
        }
    // compared in cents: the sums of doubles differ below a cent
    if (centavosAjustaIcmsSt(vLista.SomaST()) != centavosAjustaIcmsSt(vIcmsStNota)) {
        TMessageUtil::Alerta(u"Ainda existem valores a serem ajustados, não será possível "
                             "confirmar as informações.\rFavor verificar e corrigir os valores."_s);
        return false;
    }
    return true;
}

bool TFAltVlrsIcmsST::PGravaAjustes()
{
    try {
        TEscopoTransacao transacao(vConexao);
        for (const TLinha &l : vLinhas) {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"UPDATE NFENTRI SET VALORSUBSTRIB = :VALORSUBSTRIB, "
                    "LUCROSUBSTRIB = :LUCROSUBSTRIB WHERE CODEMPRESA = :CODEMPRESA "
                    "AND CODFORNEC = :CODFORNEC AND NUMERONF = :NUMERONF AND CODPROD = :CODPROD"_s);
            qry.ParamByName(u"VALORSUBSTRIB"_s).AsFloat(funcoes::ArredondaDecimais(2, l.NovoVlrSt));
            qry.ParamByName(u"LUCROSUBSTRIB"_s).AsFloat(l.NovoLucro());
            qry.ParamByName(u"CODEMPRESA"_s).AsString(vDadosNf.MCodEmpresa);
            qry.ParamByName(u"CODFORNEC"_s).AsString(vDadosNf.MCodFornec);
            qry.ParamByName(u"NUMERONF"_s).AsString(vDadosNf.MNumeroNf);
            qry.ParamByName(u"CODPROD"_s).AsString(l.Codigo);
            qry.ExecSql();
        }
        transacao.Confirma();
        return true;
    } catch (const std::exception &) {
        TMessageUtil::Alerta(u"Não foi possível realizar as alterações, favor entrar em contato "
                             "com a KOV."_s);
        return false;
    }
}

void TFAltVlrsIcmsST::btnConfirmarClick()
{
    if (!FValidaAjustes())
        return;
    PGravaAjustes();
    accept(); // closes whether or not the save went through
}

void TFAltVlrsIcmsST::proximaLinha()
{
    const int linha = grdItens->currentRow();
    if (linha + 1 < grdItens->rowCount())
        grdItens->setCurrentCell(linha + 1, std::max(grdItens->currentColumn(), 0));
    else
        btnConfirmar->setFocus();
}

bool TFAltVlrsIcmsST::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == grdItens && pEvento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            proximaLinha();
            return true;
        }
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}

void TFAltVlrsIcmsST::keyPressEvent(QKeyEvent *pEvento)
{
    if (pEvento->key() == Qt::Key_Escape) {
        bool zerou = false;
        vPreenchendo = true;
        for (int i = 0; i < vLinhas.size(); ++i)
            if (vLinhas[i].NovoVlrSt > 0) {
                vLinhas[i].NovoVlrSt = 0.0;
                vLista.Altera({vLinhas[i].Codigo, 0.0});
                mostraLinha(i);
                zerou = true;
            }
        vPreenchendo = false;
        atualizaTotais();
        if (!zerou)
            reject();
        return;
    }
    QDialog::keyPressEvent(pEvento);
}
