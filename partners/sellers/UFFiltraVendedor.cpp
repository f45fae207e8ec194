#include "partners/sellers/UFFiltraVendedor.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "partners/sellers/TeclasDaTela.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace FiltraVendedor {
QString Resultado;
} // namespace FiltraVendedor

TFFiltraVendedor::TFFiltraVendedor(TFbConexao &pConexao, QWidget *pParent)
    : QDialog(pParent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint)
    , CodRota(new QLineEdit(this))
    , MostraRota(new QComboBox(this))
    , BtOk(new QPushButton(u"&Ok"_s, this))
    , BtCancelar(new QPushButton(u"&Cancelar"_s, this))
    , vConexao(pConexao)
{
    setObjectName(u"FFiltraVendedor"_s);
    setWindowTitle(u"Filtra vendedores"_s);
    FiltraVendedor::Resultado.clear();
    CodRota->setObjectName(u"CodRota"_s);
    CodRota->setMaxLength(5);
    MostraRota->setObjectName(u"MostraRota"_s);
    BtOk->setObjectName(u"BtOk"_s);
    BtCancelar->setObjectName(u"BtCancelar"_s);
    for (QWidget *controle : std::initializer_list<QWidget *>{CodRota, MostraRota, BtOk,
                                                              BtCancelar})
        controle->installEventFilter(this);
    for (QPushButton *botao : {BtOk, BtCancelar})
        botao->setAutoDefault(false);

    auto *coluna = new QVBoxLayout(this);
    auto *rota = new QHBoxLayout;
    rota->addWidget(new QLabel(u"Rota"_s, this));
    rota->addWidget(CodRota);
    rota->addWidget(MostraRota, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    coluna->addLayout(rota);
    coluna->addLayout(botoes);

    // The code and the list follow each other.
    connect(CodRota, &QLineEdit::textEdited, this, [this](const QString &pTexto) {
        MostraRota->setCurrentIndex(MostraRota->findData(pTexto.trimmed()));
    });
    connect(MostraRota, &QComboBox::activated, this, [this](int pIndice) {
        CodRota->setText(MostraRota->itemData(pIndice).toString());
    });
    connect(BtOk, &QPushButton::clicked, this, [this] { protegido(this, [this] { BtOkClick(); }); });
    connect(BtCancelar, &QPushButton::clicked, this, [this] { BtCancelarClick(); });
}

void TFFiltraVendedor::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    protegido(this, [this] { abreRotas(); });
    TThreadDataAnalyticsRest::EnviaRotina(u"UFFiltraVendedor"_s, windowTitle());
}

void TFFiltraVendedor::abreRotas()
{
    MostraRota->clear();
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT CODROTA, NOMEROTA FROM ROTAS ORDER BY NOMEROTA"_s);
    for (qry.Open(); !qry.Eof(); qry.Next())
        MostraRota->addItem(qry.Fields(1).AsString().trimmed(), qry.Fields(0).AsString().trimmed());
    MostraRota->setCurrentIndex(-1);
}

bool TFFiltraVendedor::ValidaRota()
{
    if (CodRota->text().trimmed().isEmpty())
        return true;
    CodRota->setText(funcoes::StrZero(CodRota->text(), 5));
    const int indice = MostraRota->findData(CodRota->text());
    if (indice < 0) {
        CodRota->clear();
        TMessageUtil::Alerta(u"Rota não cadastrada !"_s, CodRota);
        return false;
    }
    MostraRota->setCurrentIndex(indice);
    return true;
}

void TFFiltraVendedor::BtOkClick()
{
    if (!ValidaRota())
        return;
    FiltraVendedor::Resultado = CodRota->text().trimmed();
    accept();
}

void TFFiltraVendedor::BtCancelarClick()
{
    FiltraVendedor::Resultado = u"CANCELA"_s;
    reject();
}

bool TFFiltraVendedor::trataTecla(QObject *pObjeto, int pTecla)
{
    switch (pTecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if ((pObjeto == CodRota || pObjeto == MostraRota) && !ValidaRota())
            return true;
        if (pObjeto == MostraRota && CodRota->text().isEmpty())
            MostraRota->showPopup();
        else
            focusNextChild();
        return true;
    case Qt::Key_Up:
        focusPreviousChild();
        return true;
    case Qt::Key_Escape:
        // Closing leaves the answer empty: the listing covers every route.
        reject();
        return true;
    default:
        return false;
    }
}

bool TFFiltraVendedor::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    return teclaDaTela(this, pEvento, [&](int pTecla) { return trataTecla(pObjeto, pTecla); })
           || QDialog::eventFilter(pObjeto, pEvento);
}

void TFFiltraVendedor::keyPressEvent(QKeyEvent *pEvento)
{
    if (!teclaDaTela(this, pEvento, [&](int pTecla) { return trataTecla(this, pTecla); }))
        QDialog::keyPressEvent(pEvento);
}

bool PerguntaFiltroListagem(TFbConexao &pConexao, QWidget *pDono, QString &pCodRota,
                            bool &pDesativados)
{
    {
        TFFiltraVendedor filtro(pConexao, pDono);
        filtro.exec();
    }
    if (FiltraVendedor::Resultado == u"CANCELA"_s)
        return false;
    pCodRota = FiltraVendedor::Resultado;
    pDesativados = TMessageUtil::Pergunta(u"Deseja visualizar os vendedores desativados?"_s);
    return true;
}
