#include "partners/geography/cidades.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "partners/sellers/CodigosDeCadastro.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

TCadCid::TCadCid(TFbConexao &pConexao, QWidget *pParent)
    : QWidget(pParent)
    , CodCidade(new QLineEdit(this))
    , Cidade(new QLineEdit(this))
    , Estado(new QComboBox(this))
    , CodMunicipio(new QLineEdit(this))
    , BtOk(new QPushButton(u"&Ok"_s, this))
    , BtSair(new QPushButton(u"&Sair"_s, this))
    , vConexao(pConexao)
{
    setObjectName(u"CadCid"_s);
    setWindowTitle(u"Cadastro de Cidades"_s);
    CodCidade->setObjectName(u"CodCidade"_s);
    CodCidade->setReadOnly(true);
    Cidade->setObjectName(u"Cidade"_s);
    Cidade->setMaxLength(40);
    Estado->setObjectName(u"Estado"_s);
    CodMunicipio->setObjectName(u"CodMunicipio"_s);
    CodMunicipio->setMaxLength(7);
    CodMunicipio->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), CodMunicipio));
    BtOk->setObjectName(u"BtOk"_s);
    BtSair->setObjectName(u"BtSair"_s);
    auto *grade = new QGridLayout(this);
    grade->addWidget(new QLabel(u"Código"_s, this), 0, 0);
    grade->addWidget(CodCidade, 0, 1);
    grade->addWidget(new QLabel(u"Cidade"_s, this), 1, 0);
    grade->addWidget(Cidade, 1, 1);
    grade->addWidget(new QLabel(u"Estado"_s, this), 2, 0);
    grade->addWidget(Estado, 2, 1);
    grade->addWidget(new QLabel(u"Código IBGE"_s, this), 3, 0);
    grade->addWidget(CodMunicipio, 3, 1);
    grade->addWidget(BtOk, 4, 0);
    grade->addWidget(BtSair, 4, 1);
    connect(Cidade, &QLineEdit::textEdited, this, [this](const QString &pTexto) {
        const int cursor = Cidade->cursorPosition();
        Cidade->setText(pTexto.toUpper());
        Cidade->setCursorPosition(cursor);
    });
    connect(BtOk, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtOkClick(); }); });
    connect(BtSair, &QPushButton::clicked, this, &QWidget::close);
    protegido(this, [this] {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT ESTADO FROM ESTADOS ORDER BY ESTADO"_s);
        for (qry.Open(); !qry.Eof(); qry.Next())
            Estado->addItem(qry.Fields(0).AsString().trimmed());
        novaCidade();
    });
}

void TCadCid::showEvent(QShowEvent *pEvento)
{
    QWidget::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"cidades"_s, windowTitle());
    Cidade->setFocus();
}

void TCadCid::novaCidade()
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT MAX(CODCIDADE) FROM CIDADES WHERE CODCIDADE SIMILAR TO '[0-9]+'"_s);
    qry.Open();
    CodCidade->setText(proximoCodigo(qry.Fields(0).AsString(), 5));
    Cidade->clear();
    CodMunicipio->clear();
    Estado->setCurrentIndex(-1);
}

void TCadCid::BtOkClick()
{
    const QString cidade = Cidade->text().trimmed();
    if (cidade.isEmpty()) {
        TMessageUtil::Alerta(u"Cidade não pode ficar em branco!"_s, Cidade);
        return;
    }
    const QString estado = Estado->currentText().trimmed();
    if (estado.isEmpty()) {
        TMessageUtil::Alerta(u"Estado não pode ficar em branco!"_s, Estado);
        return;
    }
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 1 FROM CIDADES WHERE CIDADE = :C AND ESTADO = :E"_s);
    qry.ParamByName(u"C"_s).AsString(cidade);
    qry.ParamByName(u"E"_s).AsString(estado);
    qry.Open();
    if (!qry.Eof()) {
        TMessageUtil::Alerta(u"Cidade já cadastrada para este estado!"_s, Cidade);
        return;
    }
    qry.Close();
    const QString municipio = CodMunicipio->text().trimmed();
    TEscopoTransacao transacao(vConexao);
    novaCidade(); // a code another station took meanwhile is not reused
    Cidade->setText(cidade);
    Estado->setCurrentIndex(Estado->findText(estado));
    CodMunicipio->setText(municipio);
    qry.SQL(u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO)"
            u" VALUES (:C, :N, :E, :M)"_s);
    qry.ParamByName(u"C"_s).AsString(CodCidade->text());
    qry.ParamByName(u"N"_s).AsString(cidade);
    qry.ParamByName(u"E"_s).AsString(estado);
    if (municipio.isEmpty())
        qry.ParamByName(u"M"_s).Clear();
    else
        qry.ParamByName(u"M"_s).AsString(municipio);
    qry.ExecSql();
    transacao.Confirma();
    TMessageUtil::Informacao(u"Cidade gravada com sucesso!"_s);
    novaCidade();
    Cidade->setFocus();
}
