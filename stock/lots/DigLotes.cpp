#include "stock/lots/DigLotes.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.FormatoNumero.h"
#include "platform/db/FbConexao.h"
#include "purchasing/LotesBO.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

QDate dataDigLotes(const QString &pTexto)
{
    return QDate::fromString(pTexto.trimmed(), u"dd/MM/yyyy"_s);
}

QString textoDataDigLotes(const QDate &pData)
{
    return pData.isValid() ? pData.toString(u"dd/MM/yyyy"_s) : QString();
}

bool vaziaDigLotes(const QString &pTexto)
{
    QString t = pTexto;
    return t.remove(u'/').trimmed().isEmpty();
}

} // namespace

TLote::TLote(const QString &pLote, const QString &pCodProd, const QDate &pDtFabricacao,
             const QDate &pDtValidade, double pQuantidadeBaixada, const QString &pFabricante)
{
    setLote(pLote);
    setCodProd(pCodProd);
    setDtFabricacao(pDtFabricacao);
    setDtValidade(pDtValidade);
    setQuantidadeBaixada(pQuantidadeBaixada);
    setFabricante(pFabricante);
}

TFDigLotes::TFDigLotes(TFbConexao &pConexao, QWidget *pParent)
    : QDialog(pParent)
    , vConexao(pConexao)
{
    setObjectName(u"FDigLotes"_s);
    setWindowTitle(u"Digite o lote"_s);
    auto *grade = new QGridLayout(this);
    edtCodLote = new QLineEdit(this);
    edtCodLote->setObjectName(u"edtCodLote"_s);
    edtCodLote->setMaxLength(20);
    lokListaLote = new QListWidget(this);
    lokListaLote->setObjectName(u"lokListaLote"_s);
    lokListaLote->hide();
    CodFabr = new QLineEdit(this);
    CodFabr->setObjectName(u"CodFabr"_s);
    dtFabricacao = new QLineEdit(this);
    dtFabricacao->setObjectName(u"dtFabricacao"_s);
    dtValidade = new QLineEdit(this);
    dtValidade->setObjectName(u"dtValidade"_s);
    for (QLineEdit *e : {dtFabricacao, dtValidade})
        e->setInputMask(u"99/99/9999;_"_s);
    QtdeBaixada = new QLabel(u"0,00"_s, this);
    QtdeBaixada->hide();
    btnOk = new QPushButton(u"Ok"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    btnLimpar = new QPushButton(u"Limpar"_s, this);
    btnSair = new QPushButton(u"Sair"_s, this);
    grade->addWidget(new QLabel(u"Lote"_s, this), 0, 0);
    grade->addWidget(edtCodLote, 0, 1);
    grade->addWidget(lokListaLote, 1, 1);
    grade->addWidget(new QLabel(u"Fabricante"_s, this), 2, 0);
    grade->addWidget(CodFabr, 2, 1);
    grade->addWidget(new QLabel(u"Data de Fabricação"_s, this), 3, 0);
    grade->addWidget(dtFabricacao, 3, 1);
    grade->addWidget(new QLabel(u"Data de Validade"_s, this), 4, 0);
    grade->addWidget(dtValidade, 4, 1);
    grade->addWidget(QtdeBaixada, 5, 1);
    grade->addWidget(btnOk, 6, 0);
    grade->addWidget(btnLimpar, 6, 1);
    grade->addWidget(btnSair, 6, 2);
    connect(btnOk, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { btnOkClick(); }); });
    connect(btnLimpar, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { btnLimparClick(); }); });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(lokListaLote, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *pItem) {
        protegido(this, [this, pItem] {
            xDoctoAux = pItem->data(Qt::UserRole).toString().trimmed();
            edtCodLote->setText(pItem->data(Qt::UserRole + 1).toString().trimmed());
            lokListaLote->hide();
            edtCodLoteExit();
        });
    });
}

QDate TFDigLotes::dataMovimento() const
{
    return dataDigLotes(funcoes::DataMovimentoAtual);
}

std::optional<TLote> TFDigLotes::FPreencheLote(const QString &pTipoMov, const QString &pOpcao,
                                               const QString &pCodProd, const QString &pMascara,
                                               const QString &pDocumento, const QString &pLote,
                                               double pQuantidadeBaixada,
                                               const QDate &pDtFabricacao, const QDate &pDtValidade,
                                               const QString &pFabricante)
{
    vTipoMov = pTipoMov.left(1);
    vOpcao = pOpcao.left(1);
    vCodProd = pCodProd.left(6);
    vMascara = pMascara;
    vDocumento = pDocumento;
    vQuantidadeBaixada = pQuantidadeBaixada;
    edtCodLote->setText(pLote);
    if (pDtFabricacao.isValid()) {
        dtFabricacao->setText(textoDataDigLotes(pDtFabricacao));
        if (vTipoMov == u"S" && !(pDtFabricacao > dataMovimento()))
            dtFabricacao->setReadOnly(true);
    }
    if (pDtValidade.isValid()) {
        dtValidade->setText(textoDataDigLotes(pDtValidade));
        if (vTipoMov == u"S")
            dtValidade->setReadOnly(true);
    }
    if (!pFabricante.isEmpty()) {
        CodFabr->setText(pFabricante);
        FValidaFabricante();
    }
    TQueryBdeDbExpress fat(vConexao);
    fat.SQL(u"SELECT AVISANAOEXISTELOTE FROM PARAFAT"_s);
    fat.Open();
    vAvisaNaoExisteLote = !fat.IsEmpty() && fat.Fields(0).AsInteger() == 0;
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return TLote(edtCodLote->text().trimmed(), vCodProd, dataDigLotes(dtFabricacao->text()),
                 dataDigLotes(dtValidade->text()), vQuantidadeBaixada, CodFabr->text().trimmed());
}

QList<TFDigLotes::TLinhaLote> TFDigLotes::FPesquisaLotes(const QString &pLote,
                                                         const QString &pTipoMov,
                                                         const QString &pDocumento) const
{
    QString sql = u"SELECT CODLOTE, DOCUMENTO, ID, DT_FABRICACAO, DT_VALIDADE, NUMDOCORIG, "
                  "SUM(QUANTIDADE) AS QUANTIDADE, SUM(COALESCE(QTDEBAIXADA, 0)) AS QTDBAIXADA "
                  "FROM LOTES WHERE CODEMPRESA = :E AND CODPROD = :P AND QUANTIDADE - "
                  "COALESCE(QTDEBAIXADA, 0) > 0"_s;
    if (!pLote.trimmed().isEmpty())
        sql += u" AND CODLOTE = :L"_s;
    if (!pTipoMov.isEmpty())
        sql += u" AND TIPOMOV = :T"_s;
    if (!pDocumento.isEmpty())
        sql += u" AND DOCUMENTO = :D"_s;
    else if (!xDoctoAux.isEmpty())
        sql += u" AND ID = :I"_s;
    sql += u" GROUP BY CODLOTE, DOCUMENTO, ID, DT_FABRICACAO, DT_VALIDADE, NUMDOCORIG"_s;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(sql);
    qry.ParamByName(u"E"_s).AsString(funcoes::CodEmpresaAtual);
    qry.ParamByName(u"P"_s).AsString(vCodProd);
    if (!pLote.trimmed().isEmpty())
        qry.ParamByName(u"L"_s).AsString(pLote.trimmed());
    if (!pTipoMov.isEmpty())
        qry.ParamByName(u"T"_s).AsString(pTipoMov);
    if (!pDocumento.isEmpty())
        qry.ParamByName(u"D"_s).AsString(pDocumento);
    else if (!xDoctoAux.isEmpty())
        qry.ParamByName(u"I"_s).AsInteger(xDoctoAux.toInt());
    QList<TLinhaLote> linhas;
    for (qry.Open(); !qry.Eof(); qry.Next())
        linhas << TLinhaLote{qry.FieldByName(u"CODLOTE"_s).AsString().trimmed(),
                             qry.FieldByName(u"ID"_s).AsString().trimmed(),
                             qry.FieldByName(u"DT_FABRICACAO"_s).AsDate(),
                             qry.FieldByName(u"DT_VALIDADE"_s).AsDate(),
                             qry.FieldByName(u"QUANTIDADE"_s).AsFloat()
                                 - qry.FieldByName(u"QTDBAIXADA"_s).AsFloat(),
                             u"Doc.: "_s + qry.FieldByName(u"NUMDOCORIG"_s).AsString().trimmed()};
    return linhas;
}

void TFDigLotes::edtCodLoteExit()
{
    if (vTipoMov != u"S")
        return;
    if (edtCodLote->text().trimmed().isEmpty()) {
        lokListaLote->clear();
        for (const TLinhaLote &l : FPesquisaLotes(QString(), QString(), QString())) {
            auto *item = new QListWidgetItem(l.CodLote + u";"_s + l.Descricao, lokListaLote);
            item->setData(Qt::UserRole, l.Id);
            item->setData(Qt::UserRole + 1, l.CodLote);
        }
        lokListaLote->show();
        lokListaLote->setFocus();
        return;
    }
    const QList<TLinhaLote> linhas = FPesquisaLotes(edtCodLote->text(), QString(), QString());
    if (!linhas.isEmpty()) {
        edtCodLote->setText(linhas.first().CodLote);
        dtFabricacao->setText(textoDataDigLotes(linhas.first().Fabricacao));
        dtValidade->setText(textoDataDigLotes(linhas.first().Validade));
    } else if (vAvisaNaoExisteLote) {
        TMessageUtil::Alerta(u"Lote não cadastrado!"_s);
        btnLimparClick();
        return;
    } else {
        TMessageUtil::Alerta(u"Atenção! Lote não cadastrado!"_s);
    }
    double saldo = 0;
    for (const TLinhaLote &l : linhas)
        saldo += l.Saldo;
    QtdeBaixada->setText(
        TFormatoNumero::FormatFloat(vMascara.isEmpty() ? u"0.00"_s : vMascara, saldo));
    QtdeBaixada->setStyleSheet(saldo > 0.001 ? u"color: blue"_s : u"color: red"_s);
    QtdeBaixada->show();
    const QDate fabricacao = dataDigLotes(dtFabricacao->text());
    if (fabricacao.isValid() && !(fabricacao > dataMovimento()))
        dtFabricacao->setReadOnly(true);
    if (dataDigLotes(dtValidade->text()).isValid())
        dtValidade->setReadOnly(true);
}

bool TFDigLotes::FValidaLote()
{
    if (edtCodLote->text().trimmed().isEmpty()) {
        TMessageUtil::Alerta(u"Lote não pode ficar em branco!"_s, edtCodLote);
        edtCodLote->clear();
        return false;
    }
    return true;
}

bool TFDigLotes::FValidaDataFabricacao()
{
    const QDate data = dataDigLotes(dtFabricacao->text());
    if (!data.isValid()) {
        TMessageUtil::Alerta(vaziaDigLotes(dtFabricacao->text())
                                 ? u"Data de Fabricação não pode ficar em branco!"_s
                                 : u"Data de Fabricação inválida!"_s,
                             dtFabricacao);
        return false;
    }
    if (data > dataMovimento()) {
        TMessageUtil::Alerta(u"A data de fabricação não pode ser maior que a data de movimento."_s,
                             dtFabricacao);
        return false;
    }
    return true;
}

bool TFDigLotes::FValidaDataValidade()
{
    const QDate data = dataDigLotes(dtValidade->text());
    if (!data.isValid()) {
        TMessageUtil::Alerta(vaziaDigLotes(dtValidade->text())
                                 ? u"Data de Validade não pode ficar em branco!"_s
                                 : u"Data de Validade inválida!"_s,
                             dtValidade);
        return false;
    }
    if (!FValidaDataFabricacao())
        return false;
    if (data < dataMovimento()) {
        TMessageUtil::Alerta(u"A data de validade não pode ser menor que a data de movimento."_s,
                             dtValidade);
        return false;
    }
    if (dataDigLotes(dtFabricacao->text()) > data) {
        TMessageUtil::Caixa(TTipoCaixa::Alerta, u"Atenção! "_s,
                            u"Data de Validade não pode ser menor que data da Fabricação."_s,
                            dtValidade);
        return false;
    }
    return true;
}

bool TFDigLotes::FValidaFabricante()
{
    if (CodFabr->text().trimmed().isEmpty())
        return true;
    const QString codigo = funcoes::StrZero(CodFabr->text().trimmed(), 5);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT CODFABRIC FROM CADFABR WHERE CODFABRIC = :C"_s);
    qry.ParamByName(u"C"_s).AsString(codigo);
    qry.Open();
    if (qry.IsEmpty()) {
        TMessageUtil::Alerta(u"Fabricante não cadastrado."_s, CodFabr);
        CodFabr->clear();
        return false;
    }
    CodFabr->setText(codigo);
    return true;
}

void TFDigLotes::btnOkClick()
{
    if (!FValidaLote() || !FValidaDataFabricacao() || !FValidaDataValidade()
        || !FValidaFabricante())
        return;
    TQueryBdeDbExpress tlm(vConexao);
    tlm.SQL(u"SELECT OBRIGAFABRICANTELOTE FROM PARATLM"_s);
    tlm.Open();
    if (!tlm.IsEmpty() && tlm.Fields(0).AsString() == u"S" && CodFabr->text().trimmed().isEmpty()) {
        TMessageUtil::Alerta(u"É obrigatório informar o fabricante."_s, CodFabr);
        return;
    }
    if (vOpcao == u"I" && vTipoMov != u"S") {
        const QString codigo = vTipoMov == u"E" ? u"05"_s : vTipoMov == u"C" ? u"13"_s : u"54"_s;
        if (!FPesquisaLotes(edtCodLote->text(), codigo, vDocumento).isEmpty()) {
            TMessageUtil::Informacao(u"Lote já lançado para este produto"_s, edtCodLote);
            edtCodLote->clear();
            return;
        }
    }
    if (vTipoMov != u"S") {
        try {
            QString mensagem;
            std::optional<TLotes> existente;
            if (!TLotesBO(vConexao).ValidaLoteRepetido(
                    vCodProd, edtCodLote->text(), funcoes::CodEmpresaAtual,
                    CodFabr->text().trimmed(), dtFabricacao->text(), dtValidade->text(), mensagem,
                    existente)) {
                if (!TMessageUtil::Pergunta(mensagem))
                    return;
                if (existente) {
                    dtFabricacao->setText(textoDataDigLotes(existente->Dt_fabricacao));
                    dtValidade->setText(textoDataDigLotes(existente->Dt_validade));
                    CodFabr->setText(existente->Codfabr.trimmed());
                }
            }
        } catch (const std::exception &e) {
            TMessageUtil::Erro(QString::fromUtf8(e.what()));
            return;
        }
    }
    accept();
}

void TFDigLotes::btnLimparClick()
{
    for (QLineEdit *e : {edtCodLote, dtFabricacao, dtValidade, CodFabr})
        e->clear();
    edtCodLote->setFocus();
    xDoctoAux.clear();
    QtdeBaixada->hide();
    lokListaLote->hide();
}
