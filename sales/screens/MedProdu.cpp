#include "sales/screens/MedProdu.h"

#include "core/funcoes/funcoes.Numeros.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr double g_quantidadeMaximaMedProdu = 999999.999;

struct TTextosCampoMedProdu
{
    QString vazio;
    QString negativo;
};

} // namespace

TFMedProd::TFMedProd(QWidget *pParent)
    : QDialog(pParent)
{
    setObjectName(u"FMedProd"_s);
    setWindowTitle(u"Medidas"_s);
    setModal(true);

    const auto edit = [this](const QString &pNome) {
        auto *e = new QDoubleSpinBox(this);
        e->setObjectName(pNome);
        e->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
        e->setDecimals(3);
        e->setRange(-9999999999.999, 9999999999.999);
        e->setGroupSeparatorShown(true);
        e->setButtonSymbols(QAbstractSpinBox::NoButtons);
        e->setAlignment(Qt::AlignRight);
        e->installEventFilter(this);
        connect(e, &QDoubleSpinBox::valueChanged, this, [this] { NumPecasChange(); });
        return e;
    };
    NumPecas = edit(u"NumPecas"_s);
    Comprimento = edit(u"Comprimento"_s);
    Largura = edit(u"Largura"_s);
    Espessura = edit(u"Espessura"_s);
    lblEspessura = new QLabel(u"&Espessura"_s, this);
    lblEspessura->setBuddy(Espessura);

    auto *form = new QFormLayout;
    const auto linha = [&](const QString &pTexto, QDoubleSpinBox *pEdit) {
        auto *rotulo = new QLabel(pTexto, this);
        rotulo->setBuddy(pEdit);
        form->addRow(rotulo, pEdit);
    };
    linha(u"&Nº de Peças"_s, NumPecas);
    linha(u"Co&mprimento"_s, Comprimento);
    linha(u"&Largura"_s, Largura);
    form->addRow(lblEspessura, Espessura);

    BtOk = new QPushButton(u"&Ok"_s, this);
    BtOk->setObjectName(u"BtOk"_s);
    BtOk->setAutoDefault(false);
    BtCancelar = new QPushButton(u"&Cancelar"_s, this);
    BtCancelar->setObjectName(u"BtCancelar"_s);
    BtCancelar->setAutoDefault(false);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);

    stbQuantidade = new QStatusBar(this);
    stbQuantidade->setSizeGripEnabled(false);
    lblQuantidade = new QLabel(this);
    lblQuantidade->setObjectName(u"lblQuantidade"_s);
    stbQuantidade->addWidget(lblQuantidade, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(botoes);
    layout->addWidget(stbQuantidade);

    connect(BtOk, &QPushButton::clicked, this, [this] { protegido(this, [&] { BtOkClick(); }); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

double TFMedProd::CalculaMedidaProduto(const QString &pUnidade, bool LimpaCampos)
{
    PreparaMedidas(pUnidade, LimpaCampos);
    if (exec() != QDialog::Accepted)
        return 0;
    return NumPecas->value() * Comprimento->value() * Espessura->value() * Largura->value();
}

void TFMedProd::PreparaMedidas(const QString &pUnidade, bool LimpaCampos)
{
    vUnidadeMedida = pUnidade;
    const bool m2 = pUnidade == u"M2"_s;
    Espessura->setVisible(!m2);
    lblEspessura->setVisible(!m2);
    if (LimpaCampos)
        limpaValoresCampos();
    else
        NumPecasChange();
}

bool TFMedProd::espessuraVisivel() const
{
    return !Espessura->isHidden();
}

double TFMedProd::Quantidade() const
{
    const double base = NumPecas->value() * Comprimento->value() * Largura->value();
    return espessuraVisivel() ? base * Espessura->value() : base;
}

void TFMedProd::limpaValoresCampos()
{
    for (QDoubleSpinBox *e : {NumPecas, Comprimento, Largura, Espessura})
        e->setValue(0);
    lblQuantidade->setText(u"Quantidade: 0 "_s + vUnidadeMedida);
}

void TFMedProd::NumPecasChange()
{
    lblQuantidade->setText(u"Quantidade: "_s
                           + funcoes::FormataValorAlinhado(u"###,##0.000"_s, Quantidade()).trimmed()
                           + u" "_s + vUnidadeMedida);
}

bool TFMedProd::ValidaCampo(QDoubleSpinBox *pCampo)
{
    if (pCampo->isHidden()) {
        pCampo->setValue(1);
        return true;
    }
    TTextosCampoMedProdu textos;
    if (pCampo == NumPecas)
        textos = {u"Informe o número de peças do produto."_s,
                  u"O valor do número de peças não pode ser negativo."_s};
    else if (pCampo == Comprimento)
        textos = {u"Informe o comprimento do produto."_s,
                  u"O valor do comprimento não pode ser negativo."_s};
    else if (pCampo == Largura)
        textos = {u"Informe a largura do produto."_s,
                  u"O valor da largura não pode ser negativo."_s};
    else
        textos = {u"Informe a espessura do produto."_s,
                  u"O valor da espessura não pode ser negativo."_s};

    if (pCampo->value() == 0) {
        TMessageUtil::Informacao(textos.vazio);
        pCampo->setFocus();
        return false;
    }
    if (pCampo->value() < 0) {
        TMessageUtil::Alerta(textos.negativo);
        pCampo->setValue(0);
        pCampo->setFocus();
        return false;
    }
    if (funcoes::ArredondaMascara(3, Quantidade()) > g_quantidadeMaximaMedProdu) {
        TMessageUtil::Informacao(pCampo == Largura
                                     ? u"A quantidade ultrapassou o valor máximo de999.999,999."_s
                                     : u"A quantidade ultrapassou o valor máximo de 999.999,999."_s);
        pCampo->setValue(0);
        pCampo->setFocus();
        return false;
    }
    return true;
}

void TFMedProd::BtOkClick()
{
    for (QDoubleSpinBox *e : {NumPecas, Comprimento, Espessura, Largura})
        if (!ValidaCampo(e))
            return;
    accept();
}

void TFMedProd::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    protegido(this, [&] {
        TThreadDataAnalyticsRest::EnviaRotina(objectName(), windowTitle());
        if (NumPecas->isEnabled())
            NumPecas->setFocus();
    });
}

bool TFMedProd::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(pEvento);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            auto *campo = qobject_cast<QDoubleSpinBox *>(pObjeto);
            bool passou = true;
            if (campo) {
                campo->interpretText();
                protegido(this, [&] { passou = ValidaCampo(campo); });
            }
            if (passou)
                focusNextChild();
            return true;
        }
        if (tecla->key() == Qt::Key_Up) { // the previous field, not a step up
            focusPreviousChild();
            return true;
        }
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}

void TFMedProd::keyPressEvent(QKeyEvent *pEvento)
{
    switch (pEvento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return;
    case Qt::Key_Up:
        focusPreviousChild();
        return;
    case Qt::Key_Escape:
        if (NumPecas->value() == 0 && Comprimento->value() == 0 && Largura->value() == 0
            && Espessura->value() == 0) {
            reject();
            return;
        }
        for (QDoubleSpinBox *e : {NumPecas, Comprimento, Largura, Espessura})
            e->setValue(0);
        lblQuantidade->setText(u"Quantidade: 0 "_s);
        NumPecas->setFocus();
        return;
    default:
        QDialog::keyPressEvent(pEvento);
    }
}
