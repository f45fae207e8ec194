#include "purchasing/uselFatorConversao.h"

#include "catalog/products/UnidadesBO.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.FormatoNumero.h"
#include "partners/customers/UFuncoesFormulario.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QLineEdit *campoFatorConversao(const QString &pNome, QWidget *pPai)
{
    auto *campo = new QLineEdit(pPai);
    campo->setObjectName(pNome);
    return campo;
}

const QLocale g_brasilFatorConversao(QLocale::Portuguese, QLocale::Brazil);

} // namespace

TselFatorConversao::TselFatorConversao(QWidget *pParent)
    : QDialog(pParent)
{
    setObjectName(u"selFatorConversao"_s);
    setWindowTitle(u"Fator de Conversão"_s);
    edUnEnt = campoFatorConversao(u"edUnEnt"_s, this);
    edUnEnt->setMaxLength(6);
    edUnEnt->setValidator(new QRegularExpressionValidator(
        QRegularExpression(u"[A-Za-z0-9-]*"_s), edUnEnt));
    edUnSaida = campoFatorConversao(u"edUnSaida"_s, this);
    edUnSaida->setReadOnly(true);
    edUnSaida->setProperty("Tag", -1);
    EdOrigUnEnt = campoFatorConversao(u"EdOrigUnEnt"_s, this);
    EdOrigUnEnt->setReadOnly(true);
    EdOrigUnEnt->setProperty("Tag", -1);
    edFatorConv = campoFatorConversao(u"edFatorConv"_s, this);
    edFatorConv->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9,]*"_s), edFatorConv));
    edFatorConv->setContextMenuPolicy(Qt::NoContextMenu);
    auto *grupo = new QGroupBox(u"Tipo de conversão"_s, this);
    grupo->setObjectName(u"MultDivide"_s);
    rbDivide = new QRadioButton(u"Divide"_s, grupo);
    rbDivide->setObjectName(u"rbDivide"_s);
    rbMultiplica = new QRadioButton(u"Multiplica"_s, grupo);
    rbMultiplica->setObjectName(u"rbMultiplica"_s);
    rbMultiplica->setChecked(true);
    auto *tipos = new QHBoxLayout(grupo);
    tipos->addWidget(rbDivide);
    tipos->addWidget(rbMultiplica);
    btnOk = new QPushButton(u"&Ok"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    btnLimpar = new QPushButton(u"&Limpar"_s, this);
    btnLimpar->setObjectName(u"btnLimpar"_s);
    btnSair = new QPushButton(u"&Sair"_s, this);
    btnSair->setObjectName(u"btnSair"_s);

    auto *layout = new QVBoxLayout(this);
    const auto linha = [&](const QString &pRotulo, QWidget *pCampo) {
        auto *l = new QHBoxLayout;
        l->addWidget(new QLabel(pRotulo, this));
        l->addWidget(pCampo);
        layout->addLayout(l);
    };
    linha(u"Unidade Entrada"_s, edUnEnt);
    linha(u"Saída"_s, edUnSaida);
    linha(u"Unidade original do produto - Entrada"_s, EdOrigUnEnt);
    linha(u"Fator de Conversão"_s, edFatorConv);
    layout->addWidget(grupo);
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {btnOk, btnLimpar, btnSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);

    connect(edUnEnt, &QLineEdit::textEdited, this, [this](const QString &pTexto) {
        if (pTexto != pTexto.toUpper())
            edUnEnt->setText(pTexto.toUpper());
    });
    edUnEnt->installEventFilter(this);
    connect(btnOk, &QPushButton::clicked, this, [this] { protegido(this, [this] { btnOkClick(); }); });
    connect(btnLimpar, &QPushButton::clicked, this, [this] { btnLimparClick(); });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
}

TFatorConversao TselFatorConversao::getFatorConversao(const TFatorConversao &ObjFator,
                                                      quint8 vfCasasDecimais)
{
    TselFatorConversao tela;
    tela.vCasasDecimais = vfCasasDecimais;
    tela.edUnEnt->setText(ObjFator.UnidEntrada);
    tela.edUnSaida->setText(ObjFator.UnidSaida);
    tela.EdOrigUnEnt->setText(ObjFator.UnidEntOrig);
    tela.edFatorConv->setText(
        g_brasilFatorConversao.toString(ObjFator.FatorConversao, 'f', vfCasasDecimais));
    if (ObjFator.MultiplicaDivide == TOperadorFatorConversao::ofDivide)
        tela.rbDivide->setChecked(true);
    else if (ObjFator.MultiplicaDivide == TOperadorFatorConversao::ofMultiplica)
        tela.rbMultiplica->setChecked(true);
    if (tela.exec() != QDialog::Accepted)
        return ObjFator;
    TFatorConversao resultado = ObjFator;
    bool ok = false;
    resultado.FatorConversao = g_brasilFatorConversao.toDouble(tela.edFatorConv->text(), &ok);
    resultado.MultiplicaDivide = tela.rbDivide->isChecked() ? TOperadorFatorConversao::ofDivide
                                                            : TOperadorFatorConversao::ofMultiplica;
    resultado.UnidEntrada = tela.edUnEnt->text();
    resultado.UnidEntOrig = tela.EdOrigUnEnt->text();
    resultado.UnidSaida = tela.edUnSaida->text();
    resultado.AlterouConversao = true;
    return resultado;
}

void TselFatorConversao::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"uselFatorConversao"_s, windowTitle());
    edUnEnt->setFocus();
}

QString TselFatorConversao::tipo() const
{
    return rbDivide->isChecked() ? u"D"_s : u"M"_s;
}

bool TselFatorConversao::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == edUnEnt && pEvento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            protegido(this, [this] { edUnEntExit(); });
            edFatorConv->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}

void TselFatorConversao::keyPressEvent(QKeyEvent *pEvento)
{
    switch (pEvento->key()) {
    case Qt::Key_Escape:
        UFuncoesFormulario::LimpaOuFechaFormulario(this, [this] { btnLimparClick(); });
        if (isVisible() && edFatorConv->text().trimmed().isEmpty())
            btnSair->click();
        return;
    case Qt::Key_Up:
        UFuncoesFormulario::TrataTeclaAcima(this, pEvento->key());
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return;
    default:
        QDialog::keyPressEvent(pEvento);
    }
}

void TselFatorConversao::edUnEntExit()
{
    if (edUnEnt->text().trimmed().isEmpty()) {
        TMessageUtil::Alerta(u"Unidade de entrada não pode ficar em branco!"_s, edUnEnt);
        return;
    }
    const std::optional<TUnidades> unidade = TUnidadeBO::getInstancia().RetornaUnidade(edUnEnt->text());
    if (unidade) {
        edFatorConv->setText(
            g_brasilFatorConversao.toString(unidade->Fatorconversao, 'f', vCasasDecimais));
        (unidade->Multdivide == u"D"_s ? rbDivide : rbMultiplica)->setChecked(true);
    } else {
        edFatorConv->setText(g_brasilFatorConversao.toString(1.0, 'f', vCasasDecimais));
        rbMultiplica->setChecked(true);
    }
}

bool TselFatorConversao::validaUnidade()
{
    if (!edUnEnt->text().trimmed().isEmpty())
        return true;
    TMessageUtil::Alerta(u"Unidade de entrada não pode ficar em branco!"_s, edUnEnt);
    return false;
}

bool TselFatorConversao::validaFator(double &pFator)
{
    const QString texto = edFatorConv->text().trimmed();
    bool ok = texto.isEmpty();
    pFator = texto.isEmpty() ? 0.0 : g_brasilFatorConversao.toDouble(texto, &ok);
    if (!ok) {
        TMessageUtil::Alerta(u"Valor inválido!"_s, edFatorConv);
        edFatorConv->clear();
        return false;
    }
    if (pFator == 0.0) {
        TMessageUtil::Alerta(u"Fator de Conversão não pode ficar em branco!"_s, edFatorConv);
        return false;
    }
    const std::optional<TColUnidades> unidades = TUnidadeBO::getInstancia().RetornaColecao();
    QStringList mesmas;
    bool digitadaEntre = false;
    if (unidades)
        for (const TUnidades &u : *unidades)
            if (std::fabs(u.Fatorconversao - pFator) < 0.001 && u.Multdivide == tipo()) {
                mesmas.append(u.Unidade);
                digitadaEntre = digitadaEntre || u.Unidade == edUnEnt->text();
            }
    if (mesmas.isEmpty() || digitadaEntre)
        return true;
    return TMessageUtil::Pergunta(
        u"Já existem as seguintes unidades cadastradas para este fator de conversão: \r"_s
        + mesmas.join(u", "_s) + u".\rDeseja prosseguir com o cadastro?"_s);
}

bool TselFatorConversao::validaRegistro(double pFator)
{
    vNovaUnidade = false;
    const std::optional<TUnidades> unidade = TUnidadeBO::getInstancia().RetornaUnidade(edUnEnt->text());
    if (!unidade) {
        vNovaUnidade = true;
        return true;
    }
    if (std::fabs(unidade->Fatorconversao - pFator) < 0.001 && unidade->Multdivide == tipo())
        return true;
    TMessageUtil::Informacao(
        u"A unidade de entrada "_s + edUnEnt->text()
        + u" já está cadastrada no sistema com o fator de conversão "_s
        + TFormatoNumero::FormatFloat(u"#,##0.000"_s, unidade->Fatorconversao) + u" e tipo "_s
        + (unidade->Multdivide == u"D"_s ? u"DIVIDE"_s : u"MULTIPLICA"_s)
        + u".\rPor favor informe outra unidade de entrada ou informe os dados "
          "correspondentes ao registro já cadastrado.\r\rExemplo:\rPara caixa com 10 "
          "unidades, use a sigla CX10."_s);
    return false;
}

void TselFatorConversao::btnOkClick()
{
    double fator = 0.0;
    if (!validaUnidade() || !validaFator(fator) || !validaRegistro(fator))
        return;
    if (!vNovaUnidade) {
        accept();
        return;
    }
    TUnidades nova;
    nova.Unidade = edUnEnt->text();
    nova.Descricao = edUnEnt->text();
    nova.Fatorconversao = fator;
    nova.Multdivide = tipo();
    if (TUnidadeBO::getInstancia().GravaUnidade(nova))
        accept();
}

void TselFatorConversao::btnLimparClick()
{
    edUnEnt->clear();
    edFatorConv->clear();
    rbMultiplica->setChecked(true);
    edUnEnt->setFocus();
}
