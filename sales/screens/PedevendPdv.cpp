#include "sales/screens/PedevendPdv.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFPedeVenPdv::TFPedeVenPdv(TFbConexao &pConexao, const QString &pInfCodBarrasVend,
                           const QString &pFiltrarVendedorEmp, bool pTroca, QWidget *pParent)
    : QDialog(pParent)
    , vInfCodBarrasVend(pInfCodBarrasVend)
    , vFiltrarVendedorEmp(pFiltrarVendedorEmp)
    , vTroca(pTroca)
    , vConexao(pConexao)
{
    setObjectName(u"FPedeVenPdv"_s);
    setWindowTitle(u"Informe o Vendedor"_s);
    setModal(true);

    CodPedeVend = new QLineEdit(this);
    CodPedeVend->setObjectName(u"CodPedeVend"_s);
    CodPedeVend->setMaxLength(13);
    CodPedeVend->installEventFilter(this);
    MostraPedeVend = new QComboBox(this);
    MostraPedeVend->setObjectName(u"MostraPedeVend"_s);
    MostraPedeVend->installEventFilter(this);
    lblAviso = new QLabel(
        u"Deixando o vendedor em branco, o sistema o solicitará na próxima tela."_s, this);
    BtOK = new QPushButton(u"OK"_s, this);
    BtOK->setObjectName(u"BtOK"_s);
    BtSair = new QPushButton(u"&Sair"_s, this);
    BtSair->setObjectName(u"BtSair"_s);
    for (QPushButton *b : {BtOK, BtSair})
        b->setAutoDefault(false);

    auto *linha = new QHBoxLayout;
    linha->addWidget(CodPedeVend);
    linha->addWidget(MostraPedeVend, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOK);
    botoes->addWidget(BtSair);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(linha);
    layout->addWidget(lblAviso);
    layout->addLayout(botoes);

    connect(BtOK, &QPushButton::clicked, this, [this] { protegido(this, [&] { BtOKClick(); }); });
    connect(BtSair, &QPushButton::clicked, this, [this] { protegido(this, [&] { reject(); }); });
    // Typing a code moves the list; choosing in the list copies its code.
    connect(CodPedeVend, &QLineEdit::textEdited, this, [this](const QString &pTexto) {
        const int i = MostraPedeVend->findData(funcoes::StrZero(pTexto.trimmed(), 4));
        if (i >= 0)
            MostraPedeVend->setCurrentIndex(i);
    });
    connect(MostraPedeVend, &QComboBox::activated, this, [this](int pIndice) {
        CodPedeVend->setText(MostraPedeVend->itemData(pIndice).toString());
    });
    AbreVendedores();
}

QString TFPedeVenPdv::RetornaVendedor(bool &pPediuVend, const QString &pInfCodBarrasVend,
                                      const QString &pFiltrarVendedorEmp, bool pTroca,
                                      const QString &pCodVend)
{
    TFPedeVenPdv tela(TConexao::get().getConn(), pInfCodBarrasVend, pFiltrarVendedorEmp, pTroca);
    if (!pCodVend.isEmpty())
        tela.CodPedeVend->setText(pCodVend);
    tela.exec();
    pPediuVend = tela.vPediuVendedor;
    return tela.vCodVendedor;
}

bool TFPedeVenPdv::modoCodigoBarras() const
{
    return vInfCodBarrasVend == u"S"_s;
}

void TFPedeVenPdv::AbreVendedores()
{
    TQueryBdeDbExpress qry(vConexao);
    QString sql = u"select CODVENDEDOR, NOME from VENDEND where ATIVO = 'S'"_s;
    if (vFiltrarVendedorEmp == u"S"_s)
        sql += u" and (CODEMPRESA is null or trim(CODEMPRESA) = '' or CODEMPRESA = :CODEMPRESA)"_s;
    qry.SQL(sql + u" order by NOME"_s);
    if (vFiltrarVendedorEmp == u"S"_s)
        qry.ParamByName(u"CODEMPRESA"_s).AsString(funcoes::CodEmpresaAtual);
    qry.Open();
    MostraPedeVend->clear();
    for (; !qry.Eof(); qry.Next()) {
        const QString codigo = qry.FieldByName(u"CODVENDEDOR"_s).AsString().trimmed();
        MostraPedeVend->addItem(qry.FieldByName(u"NOME"_s).AsString().trimmed() + u" - "_s + codigo,
                                codigo);
    }
    MostraPedeVend->setCurrentIndex(-1);
}

bool TFPedeVenPdv::CodPedeVendExit()
{
    const QString texto = CodPedeVend->text().trimmed();
    if (texto.isEmpty() || !CodPedeVend->isEnabled())
        return true;
    if (modoCodigoBarras()) {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"select first 1 CODVENDEDOR from VENDEND where CODBARRASVEND = :CODBARRAS and "
                "ATIVO = 'S'"_s);
        qry.ParamByName(u"CODBARRAS"_s).AsString(texto);
        qry.Open();
        if (qry.IsEmpty()) {
            TMessageUtil::Alerta(u"Código de barras não cadastrado ou vendedor inativo!"_s);
            CodPedeVend->clear();
            CodPedeVend->setFocus();
            return false;
        }
        const QString codigo = qry.FieldByName(u"CODVENDEDOR"_s).AsString().trimmed();
        CodPedeVend->setText(codigo);
        if (codigo.isEmpty()) {
            TMessageUtil::Alerta(u"Código do vendedor não pode ficar em branco!"_s);
            return false;
        }
        vPediuVendedor = true;
        vCodVendedor = codigo;
        done(QDialog::Accepted);
        return true;
    }
    const QString codigo = funcoes::StrZero(texto, 4);
    CodPedeVend->setText(codigo);
    const int i = MostraPedeVend->findData(codigo);
    if (i < 0) {
        TMessageUtil::Alerta(u"Código não cadastrado ou vendedor inativo!"_s);
        CodPedeVend->clear();
        CodPedeVend->setFocus();
        return false;
    }
    MostraPedeVend->setCurrentIndex(i);
    if (!BtOK->hasFocus())
        BtOK->setFocus();
    return true;
}

void TFPedeVenPdv::BtOKClick()
{
    if (!CodPedeVendExit())
        return;
    if (result() == QDialog::Accepted && vPediuVendedor)
        return; // a badge closed it already
    const QString codigo = CodPedeVend->text().trimmed();
    if (!codigo.isEmpty()) {
        vPediuVendedor = true;
        vCodVendedor = codigo;
        done(QDialog::Accepted);
        return;
    }
    TMessageUtil::Alerta(u"Código do vendedor não pode ficar em branco!"_s);
    if (vTroca || modoCodigoBarras())
        CodPedeVend->setFocus();
    else
        done(QDialog::Accepted); // the next screen asks for the seller
}

void TFPedeVenPdv::reject()
{
    if (vTroca) {
        if (CodPedeVend->text().trimmed().isEmpty()) {
            TMessageUtil::Alerta(u"Código do vendedor não pode ficar em branco!"_s);
            return;
        }
        if (!CodPedeVendExit())
            return;
    }
    QDialog::reject();
}

void TFPedeVenPdv::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    protegido(this, [&] {
        TThreadDataAnalyticsRest::EnviaRotina(objectName(), windowTitle());
        MostraPedeVend->setEnabled(!modoCodigoBarras());
        lblAviso->setVisible(!modoCodigoBarras() && !vTroca);
        BtSair->setVisible(!vTroca);
        vPediuVendedor = false;
        if (!CodPedeVend->text().trimmed().isEmpty())
            BtOK->setFocus();
        else
            CodPedeVend->setFocus();
    });
}

bool TFPedeVenPdv::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (pObjeto == MostraPedeVend && MostraPedeVend->currentIndex() >= 0)
                CodPedeVend->setText(MostraPedeVend->currentData().toString());
            bool passou = true;
            protegido(this, [&] { passou = CodPedeVendExit(); });
            if (passou && isVisible() && !BtOK->hasFocus())
                focusNextChild();
            return true;
        }
        if (tecla == Qt::Key_Up && pObjeto == CodPedeVend) {
            focusPreviousChild();
            return true;
        }
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}
