#include "sales/screens/ValidaItensOrcamento.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Numeros.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.FormatoNumero.h"
#include "platform/ui/TClientDataSet.h"
#include "platform/ui/TDBGrid.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString g_mascaraDivergencia = u"###,##0.00"_s;

QString textoParametroValidaItens(TFbConexao &pConexao, const QString &pSql)
{
    TQueryBdeDbExpress q(pConexao);
    q.SQL(pSql);
    q.Open();
    return q.IsEmpty() || q.Fields(0).IsNull() ? QString() : q.Fields(0).AsString();
}

} // namespace

TFValidaItensOrcamento::TFValidaItensOrcamento(TFbConexao &pConexao, QWidget *pParent)
    : QDialog(pParent), m_conexao(pConexao)
{
    setObjectName(u"FValidaItensOrcamento"_s);
    setWindowTitle(u"Validação de Ítens do Orçamento"_s);
    grdItens = new TDBGrid(this);
    CodBarra = new QLineEdit(this);
    CodBarra->setMaxLength(20);
    connect(CodBarra, &QLineEdit::textEdited, this, [this](const QString &pTexto) {
        const int cursor = CodBarra->cursorPosition();
        CodBarra->setText(pTexto.toUpper());
        CodBarra->setCursorPosition(cursor);
    });
    Quantidade = new QDoubleSpinBox(this);
    Quantidade->setDecimals(2);
    Quantidade->setRange(0, 999999999.0);
    Quantidade->setButtonSymbols(QAbstractSpinBox::NoButtons);
    Quantidade->setEnabled(false);
    btnOk = new QPushButton(u"&Ok"_s, this);
    btnLimpar = new QPushButton(u"&Limpar"_s, this);
    btnSair = new QPushButton(u"&Sair"_s, this);
    for (QPushButton *b : {btnOk, btnLimpar, btnSair})
        b->setAutoDefault(false);

    auto *campos = new QHBoxLayout;
    campos->addWidget(new QLabel(u"Informe o código de barra:"_s, this));
    campos->addWidget(CodBarra);
    campos->addWidget(new QLabel(u"Informe a quantidade:"_s, this));
    campos->addWidget(Quantidade);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton *b : {btnOk, btnLimpar, btnSair})
        botoes->addWidget(b);
    auto *principal = new QVBoxLayout(this);
    principal->addWidget(grdItens, 1);
    principal->addLayout(campos);
    principal->addLayout(botoes);

    for (QWidget *w : {static_cast<QWidget *>(CodBarra), static_cast<QWidget *>(Quantidade),
                       static_cast<QWidget *>(grdItens)})
        w->installEventFilter(this);
    connect(CodBarra, &QLineEdit::textChanged, this, [this](const QString &pTexto) {
        if (pTexto.isEmpty()) {
            Quantidade->setValue(0);
            Quantidade->setEnabled(false);
        }
    });
    connect(btnOk, &QPushButton::clicked, this, [this] {
        bool ok = false;
        protegido(this, [&] { ok = FValidaConferencia(); });
        if (ok)
            accept();
    });
    connect(btnLimpar, &QPushButton::clicked, this, [this] { PLimpa(); });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFValidaItensOrcamento::FValidaItens(const QString &pCodOrc, const QString &pCodEmpresaOrc,
                                          TClientDataSet *pCdsItens)
{
    cdsItens = pCdsItens;
    vCodOrc = pCodOrc;
    vCodEmpresaOrc = pCodEmpresaOrc;
    grdItens->ClearColumns();
    grdItens->setDataSet(cdsItens);
    grdItens->AddColumn(u"CodProd"_s, u"Produto"_s);
    grdItens->AddColumn(u"Descricao"_s, u"Descrição"_s);
    grdItens->AddColumn(u"Quantidade"_s, u"Quantidade "_s);
    vValidaEstoque =
        textoParametroValidaItens(m_conexao, u"SELECT VALIDARESTOQUEPDV FROM PARAFAT"_s);
    const QString mascara = textoParametroValidaItens(m_conexao, u"SELECT MASCQUANT FROM PARAFAT"_s);
    const qsizetype ponto = mascara.indexOf(u'.');
    Quantidade->setDecimals(ponto < 0 ? 0 : int(mascara.size() - ponto - 1));
    if (cdsItens)
        if (const auto campo = cdsItens->FindField(u"Quantidade"_s))
            campo->setEditMask(mascara);
    const QString forma =
        textoParametroValidaItens(m_conexao, u"SELECT FORMACONFERENCIA FROM PARAPDV"_s);
    MValidaItensNoFinal = forma.trimmed() == u"1"_s;
    return exec() == QDialog::Accepted;
}

void TFValidaItensOrcamento::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    protegido(this, [&] {
        TThreadDataAnalyticsRest::EnviaRotina(objectName(), windowTitle());
        CodBarra->setFocus();
    });
}

TFValidaItensOrcamento::TProdutoLido
TFValidaItensOrcamento::PLocalizaProduto(const QString &pCodBarra)
{
    TQueryBdeDbExpress q(m_conexao);
    if (MValidaItensNoFinal) {
        q.SQL(u"SELECT CODPROD, '0000' AS CODGRADE, REFERENCIA, DESCRICAO, MULTIPLO FROM "
              "PRODUTO WHERE REFERENCIA = :REFERENCIA"_s);
    } else {
        q.SQL(u"SELECT ORCITEM.CODPROD, ORCITEM.CODGRADE, PRODUTO.REFERENCIA, PRODUTO.DESCRICAO, "
              "PRODUTO.MULTIPLO FROM ORCITEM JOIN PRODUTO ON PRODUTO.CODPROD = ORCITEM.CODPROD "
              "WHERE ORCITEM.CODEMPRESA = :CODEMPRESA AND ORCITEM.CODORC = :CODORC AND "
              "PRODUTO.REFERENCIA = :REFERENCIA"_s);
        q.ParamByName(u"CODEMPRESA"_s).AsString(vCodEmpresaOrc);
        q.ParamByName(u"CODORC"_s).AsString(vCodOrc);
    }
    q.ParamByName(u"REFERENCIA"_s).AsString(pCodBarra);
    q.Open();
    TProdutoLido p;
    if (q.IsEmpty())
        return p;
    p.achou = true;
    p.CodProd = q.FieldByName(u"CODPROD"_s).AsString();
    p.CodGrade = q.FieldByName(u"CODGRADE"_s).AsString();
    p.Referencia = q.FieldByName(u"REFERENCIA"_s).AsString();
    p.Descricao = q.FieldByName(u"DESCRICAO"_s).AsString();
    p.Multiplo = q.FieldByName(u"MULTIPLO"_s).AsFloat();
    return p;
}

void TFValidaItensOrcamento::CodBarraExit()
{
    const QString codigo = CodBarra->text().trimmed();
    if (codigo.isEmpty())
        return;
    m_lido = PLocalizaProduto(codigo);
    if (!m_lido.achou) {
        CodBarra->clear();
        TMessageUtil::Alerta(MValidaItensNoFinal ? u"Produto não encontrado."_s
                                                 : u"Produto não informado no orçamento!"_s,
                             CodBarra);
        return;
    }
    Quantidade->setEnabled(true);
    Quantidade->setFocus();
    if (Quantidade->value() <= 0)
        Quantidade->setValue(std::max(1.0, m_lido.Multiplo));
    if (MValidaItensNoFinal) {
        Quantidade->setEnabled(false);
        PConfirmaItem();
    }
}

void TFValidaItensOrcamento::PConfirmaItem()
{
    const double quantidade = Quantidade->value();
    if (quantidade <= 0) {
        TMessageUtil::Alerta(u"A quantidade não pode ser menor ou igual a zero!"_s, Quantidade);
        return;
    }
    if (MValidaItensNoFinal || FValidaEstoque(m_lido.CodProd, m_lido.CodGrade, quantidade)) {
        PAdicionaItem(CodBarra->text().trimmed(), quantidade);
        CodBarra->clear();
        CodBarra->setFocus();
        return;
    }
    Quantidade->setFocus();
}

bool TFValidaItensOrcamento::localizaLinha(const QString &pCodProd, const QString &pCodGrade)
{
    for (cdsItens->First(); !cdsItens->Eof(); cdsItens->Next())
        if (cdsItens->FieldByName(u"CodProd"_s).AsString() == pCodProd
            && cdsItens->FieldByName(u"CodGrade"_s).AsString() == pCodGrade)
            return true;
    return false;
}

void TFValidaItensOrcamento::PAdicionaItem(const QString &pCodBarra, double pQuantidade)
{
    const TProdutoLido p = PLocalizaProduto(pCodBarra);
    if (!p.achou || !cdsItens)
        return;
    if (localizaLinha(p.CodProd, p.CodGrade)) {
        cdsItens->Edit();
    } else {
        cdsItens->Append();
        cdsItens->FieldByName(u"Quantidade"_s).setValue(0.0);
    }
    cdsItens->FieldByName(u"CodProd"_s).setAsString(p.CodProd);
    cdsItens->FieldByName(u"CodGrade"_s).setAsString(p.CodGrade);
    cdsItens->FieldByName(u"Descricao"_s).setAsString(p.Descricao);
    cdsItens->FieldByName(u"Quantidade"_s)
        .setValue(cdsItens->FieldByName(u"Quantidade"_s).AsFloat() + pQuantidade);
    cdsItens->Post();
}

double TFValidaItensOrcamento::FEstoqueDisponivel(const QString &pCodProd,
                                                  const QString &pCodGrade)
{
    TQueryBdeDbExpress q(m_conexao);
    q.SQL(u"SELECT COMPPROD.ESTOQUE, COMPPROD.ESTOQUEDISPONIVEL, COMPPROD.QUANTBLOQUEADA, "
          "PRODUTO.GRADE, (SELECT FIRST 1 ESTOQUEEMTRANSITO FROM PARATLM) AS TRANSITO FROM "
          "PRODUTO JOIN COMPPROD ON COMPPROD.CODPROD = PRODUTO.CODPROD WHERE PRODUTO.CODPROD = "
          ":CODPROD AND COMPPROD.CODEMPRESA = :CODEMPRESA AND COMPPROD.CODGRADE = CASE WHEN "
          "PRODUTO.GRADE = 2 THEN '0000' ELSE :CODGRADE END"_s);
    q.ParamByName(u"CODPROD"_s).AsString(pCodProd);
    q.ParamByName(u"CODEMPRESA"_s).AsString(funcoes::CodEmpresaAtual);
    q.ParamByName(u"CODGRADE"_s).AsString(pCodGrade);
    q.Open();
    if (q.IsEmpty())
        return 0;
    if (q.FieldByName(u"TRANSITO"_s).AsString() == u"S"_s)
        return q.FieldByName(u"ESTOQUEDISPONIVEL"_s).AsFloat();
    return q.FieldByName(u"ESTOQUE"_s).AsFloat() - q.FieldByName(u"QUANTBLOQUEADA"_s).AsFloat();
}

bool TFValidaItensOrcamento::FValidaEstoque(const QString &pCodProd, const QString &pCodGrade,
                                            double pQuantidade)
{
    if (vValidaEstoque == u"N"_s)
        return true;
    double quantidade = pQuantidade;
    if (cdsItens && localizaLinha(pCodProd, pCodGrade))
        quantidade += cdsItens->FieldByName(u"Quantidade"_s).AsFloat();

    QString produto = pCodProd;
    double disponivel = 0;
    bool kit = false;
    TQueryBdeDbExpress q(m_conexao);
    if (q.TabelaExiste(u"KITPADRAO"_s)) {
        q.SQL(u"SELECT KITPADRAO.QUANTIDADE, COMPPROD.ESTOQUE FROM KITPADRAO LEFT JOIN COMPPROD "
              "ON COMPPROD.CODPROD = KITPADRAO.CODPROD AND COMPPROD.CODEMPRESA = :CODEMPRESA AND "
              "COMPPROD.CODGRADE = :CODGRADE WHERE KITPADRAO.CODKIT = :CODKIT"_s);
        q.ParamByName(u"CODEMPRESA"_s).AsString(funcoes::CodEmpresaAtual);
        q.ParamByName(u"CODGRADE"_s).AsString(pCodGrade);
        q.ParamByName(u"CODKIT"_s).AsString(pCodProd);
        q.Open();
        kit = !q.IsEmpty();
        double menor = std::numeric_limits<double>::max();
        for (q.First(); !q.Eof(); q.Next()) {
            const double porKit = q.FieldByName(u"QUANTIDADE"_s).AsFloat();
            if (porKit > 0)
                menor = std::min(menor, q.FieldByName(u"ESTOQUE"_s).AsFloat() / porKit);
        }
        disponivel = menor == std::numeric_limits<double>::max() ? 0 : menor;
    }
    if (!kit) {
        TQueryBdeDbExpress p(m_conexao);
        p.SQL(u"SELECT CODPRODBAIXA, FATORCONVBAIXA, MULTDIVBAIXA, TIPOPROD FROM PRODUTO WHERE "
              "CODPROD = :CODPROD"_s);
        p.ParamByName(u"CODPROD"_s).AsString(pCodProd);
        p.Open();
        if (!p.IsEmpty()) {
            const QString baixa = p.FieldByName(u"CODPRODBAIXA"_s).AsString().trimmed();
            if (!baixa.isEmpty()) {
                const double fator = p.FieldByName(u"FATORCONVBAIXA"_s).AsFloat();
                if (fator != 0) {
                    produto = baixa;
                    quantidade = p.FieldByName(u"MULTDIVBAIXA"_s).AsString() == u"M"_s
                                     ? quantidade * fator
                                     : quantidade / fator;
                } else {
                    TMessageUtil::Erro(u"ATENÇÃO: você colocou um produto para dar baixa em "
                                       "outro, mas,\rnão informou o fator de conversão. O sistema "
                                       "dará a baixa no produto PRINCIPAL"_s);
                }
            }
            if (p.FieldByName(u"TIPOPROD"_s).AsString().startsWith(u'S'))
                return true;
        }
        disponivel = FEstoqueDisponivel(produto, pCodGrade);
    }
    const int casas = Quantidade->decimals();
    if (funcoes::ArredondaMascara(casas, quantidade) <= funcoes::ArredondaMascara(casas, disponivel))
        return true;
    if (produto.startsWith(u'P') || produto.startsWith(u'S'))
        return true;
    TMessageUtil::Alerta(u"Não há estoque para este produto!"_s);
    return vValidaEstoque != u"S"_s;
}

void TFValidaItensOrcamento::PLimpa()
{
    if (cdsItens)
        while (!cdsItens->IsEmpty()) {
            cdsItens->First();
            cdsItens->Delete();
        }
    CodBarra->clear();
    Quantidade->setValue(0);
    CodBarra->setFocus();
}

QString TFValidaItensOrcamento::LinhaDivergencia(const QString &pCodProd,
                                                 const QString &pReferencia,
                                                 double pQtdeOrcamento, double pQtdeLida,
                                                 const QString &pDescricao)
{
    const auto numero = [](double pValor, int pLargura) {
        return funcoes::AlinhaDireita(TFormatoNumero::FormatFloat(g_mascaraDivergencia, pValor),
                                      pLargura);
    };
    return funcoes::CompletaDireita(pCodProd, 7) + funcoes::CompletaDireita(pReferencia, 10)
           + numero(pQtdeOrcamento, 10) + numero(pQtdeLida, 10)
           + numero(pQtdeOrcamento - pQtdeLida, 11) + u"   "_s
           + funcoes::CompletaDireita(pDescricao, 50);
}

bool TFValidaItensOrcamento::FTodosItensConferidos(bool pComMensagem)
{
    TQueryBdeDbExpress q(m_conexao);
    q.SQL(u"SELECT ORCITEM.CODPROD, ORCITEM.CODGRADE, ORCITEM.QUANTIDADE, PRODUTO.REFERENCIA, "
          "PRODUTO.DESCRICAO FROM ORCITEM LEFT JOIN PRODUTO ON PRODUTO.CODPROD = "
          "ORCITEM.CODPROD WHERE ORCITEM.CODEMPRESA = :CODEMPRESA AND ORCITEM.CODORC = :CODORC"_s);
    q.ParamByName(u"CODEMPRESA"_s).AsString(vCodEmpresaOrc);
    q.ParamByName(u"CODORC"_s).AsString(vCodOrc);
    q.Open();
    bool todos = true;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString produto = q.FieldByName(u"CODPROD"_s).AsString();
        if (cdsItens && localizaLinha(produto, q.FieldByName(u"CODGRADE"_s).AsString()))
            continue;
        todos = false;
        if (pComMensagem) {
            TMessageUtil::Alerta(u"O produto \""_s + produto.trimmed()
                                     + u"\" não foi encontrado na validação!"_s,
                                 CodBarra);
            return false;
        }
        MListaDivergencias << LinhaDivergencia(produto, q.FieldByName(u"REFERENCIA"_s).AsString(),
                                               q.FieldByName(u"QUANTIDADE"_s).AsFloat(), 0,
                                               q.FieldByName(u"DESCRICAO"_s).AsString());
    }
    return todos;
}

bool TFValidaItensOrcamento::FValidaNoFinal()
{
    bool ok = true;
    if (cdsItens)
        for (cdsItens->First(); !cdsItens->Eof(); cdsItens->Next()) {
            const QString produto = cdsItens->FieldByName(u"CodProd"_s).AsString();
            TQueryBdeDbExpress q(m_conexao);
            q.SQL(u"SELECT SUM(ORCITEM.QUANTIDADE) AS QUANTIDADE, MAX(PRODUTO.REFERENCIA) AS "
                  "REFERENCIA FROM PRODUTO LEFT JOIN ORCITEM ON ORCITEM.CODPROD = "
                  "PRODUTO.CODPROD AND ORCITEM.CODEMPRESA = :CODEMPRESA AND ORCITEM.CODORC = "
                  ":CODORC AND ORCITEM.CODGRADE = :CODGRADE WHERE PRODUTO.CODPROD = :CODPROD"_s);
            q.ParamByName(u"CODEMPRESA"_s).AsString(vCodEmpresaOrc);
            q.ParamByName(u"CODORC"_s).AsString(vCodOrc);
            q.ParamByName(u"CODGRADE"_s).AsString(cdsItens->FieldByName(u"CodGrade"_s).AsString());
            q.ParamByName(u"CODPROD"_s).AsString(produto);
            q.Open();
            const double noOrcamento = q.IsEmpty() ? 0 : q.FieldByName(u"QUANTIDADE"_s).AsFloat();
            const double lida = cdsItens->FieldByName(u"Quantidade"_s).AsFloat();
            if (noOrcamento != lida) {
                MListaDivergencias << LinhaDivergencia(
                    produto, q.IsEmpty() ? QString() : q.FieldByName(u"REFERENCIA"_s).AsString(),
                    noOrcamento, lida, cdsItens->FieldByName(u"Descricao"_s).AsString());
                ok = false;
            }
        }
    if (!FTodosItensConferidos(false))
        ok = false;
    if (!ok) {
        if (TMessageUtil::Pergunta(u"Importação não permitida.\rExistem divergências entre os "
                                   "produtos informados no orçamento e na conferência.\rDeseja "
                                   "imprimir as divergências?"_s)
            && ImprimeDivergencias && !MListaDivergencias.join(QString()).trimmed().isEmpty())
            ImprimeDivergencias(u"  DIVERGÊNCIAS AO IMPORTAR ORÇAMENTO ("_s + vCodOrc + u")"_s,
                                MListaDivergencias);
        grdItens->setFocus();
    }
    return ok;
}

bool TFValidaItensOrcamento::FValidaConferencia()
{
    MListaDivergencias.clear();
    const bool ok = MValidaItensNoFinal ? FValidaNoFinal() : FTodosItensConferidos(true);
    MListaDivergencias.clear();
    return ok;
}

bool TFValidaItensOrcamento::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(pObjeto, pEvento);
    const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    if (pObjeto == CodBarra && enter) {
        protegido(this, [&] {
            if (CodBarra->text().trimmed().isEmpty())
                focusNextChild();
            else
                CodBarraExit();
        });
        return true;
    }
    if (pObjeto == Quantidade && enter) {
        Quantidade->interpretText();
        protegido(this, [&] { PConfirmaItem(); });
        return true;
    }
    if (pObjeto == grdItens && tecla == Qt::Key_Delete) {
        if (cdsItens && !cdsItens->IsEmpty()
            && TMessageUtil::Pergunta(u"Tem certeza que deseja excluir este produto?"_s))
            cdsItens->Delete();
        return true;
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}

void TFValidaItensOrcamento::keyPressEvent(QKeyEvent *pEvento)
{
    switch (pEvento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return;
    case Qt::Key_Up:
        if (!grdItens->hasFocus())
            focusPreviousChild();
        return;
    case Qt::Key_Escape:
        if (!cdsItens || cdsItens->IsEmpty())
            reject();
        else if (TMessageUtil::Pergunta(
                     u"Tem certeza que deseja cancelar todos os ítens confirmados?"_s))
            PLimpa();
        return;
    default:
        QDialog::keyPressEvent(pEvento);
    }
}
